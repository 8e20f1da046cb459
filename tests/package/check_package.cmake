# Builds the Debian package of the build tree BUILD_DIR with CPACK and checks
# that it holds both programs and the picture program, the help pages (Dutch
# and English) with their pictures, the desktop entry and the icon under
# /usr, names its run-time dependencies, and that the installed `brokkel`
# finds its picture program and that the programs carry no debug information.
set(out ${BUILD_DIR}/package-test)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} -G DEB -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB debs ${out}/brokkel-helper_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${out}, found: ${debs}")
endif()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE listed)
execute_process(COMMAND dpkg-deb -f ${debs} Package Depends Section OUTPUT_VARIABLE fields)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot read ${debs}")
endif()
message(STATUS "${debs}\n${fields}${contents}")
foreach(path
    ./usr/bin/brokkel-helper
    ./usr/bin/brokkel
    ./usr/libexec/brokkel-helper/brokkel-pictures
    ./usr/share/doc/brokkel-helper/help/index.html
    ./usr/share/doc/brokkel-helper/help/en/index.html
    ./usr/share/doc/brokkel-helper/help/gesloten_groepje.png
    ./usr/share/doc/brokkel-helper/help/tegenspraak.png
    ./usr/share/applications/brokkel-helper.desktop
    ./usr/share/icons/hicolor/scalable/apps/brokkel-helper.svg)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package lacks ${path}")
  endif()
endforeach()
foreach(dependency libqt6widgets6 libqt6svg6 qt6-qpa-plugins)
  string(FIND "${fields}" "${dependency}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${dependency}:\n${fields}")
  endif()
endforeach()

# `brokkel` finds the picture program by its own place, wherever the
# package's tree lies.
set(tree ${out}/tree)
execute_process(COMMAND dpkg-deb -x ${debs} ${tree} RESULT_VARIABLE unpacked)
execute_process(COMMAND ${tree}/usr/bin/brokkel --taal nl scan --help RESULT_VARIABLE status OUTPUT_VARIABLE help
                ERROR_VARIABLE help)
if(NOT unpacked EQUAL 0 OR NOT status EQUAL 0 OR NOT help MATCHES "^gebruik: brokkel scan AFBEELDING")
  message(FATAL_ERROR "the installed brokkel did not run scan --help (status ${status}):\n${help}")
endif()

# The programs go without their debug information, which would make the
# package several times larger for nothing a user runs.
foreach(program usr/bin/brokkel usr/bin/brokkel-helper usr/libexec/brokkel-helper/brokkel-pictures)
  execute_process(COMMAND readelf -S --wide ${tree}/${program} OUTPUT_VARIABLE sections RESULT_VARIABLE read)
  if(NOT read EQUAL 0 OR sections MATCHES "\\.debug_info")
    message(FATAL_ERROR "${program} in the package carries debug information (or cannot be read)")
  endif()
endforeach()

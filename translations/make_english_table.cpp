// Build-time tool: writes the English translations of brokkel_en.ts as a
// C++ table sorted by their Dutch text, so that the command line
// translates without loading Qt at run time. It keeps what lrelease keeps:
// every non-empty translation of a message that is neither obsolete nor
// vanished.
#include <QFile>
#include <QXmlStreamReader>

#include <cstdio>
#include <map>
#include <string>

namespace {

// `text` as the body of a C++ string literal: printable ASCII as it is,
// every other byte as a three-digit octal escape, which no following
// character can lengthen.
std::string literal(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
            out += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        }
    }
    return out;
}

// The message's source and kept translation; false for a message that
// lrelease leaves out. A numerus form or a <byte> element fails the reading.
bool readMessage(QXmlStreamReader& xml, std::string& source, std::string& translation) {
    bool kept = false;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toStdString();
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            kept = type != u"obsolete" && type != u"vanished";
            translation = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement).toStdString();
        } else {
            xml.skipCurrentElement();
        }
    }
    return kept && !translation.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_english_table TS_FILE OUTPUT_CPP\n");
        return 2;
    }
    QFile ts(QString::fromLocal8Bit(argv[1]));
    if (!ts.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make_english_table: cannot read %s\n", argv[1]);
        return 1;
    }
    QXmlStreamReader xml(&ts);
    std::map<std::string, std::string> english;  // sorted as std::string compares, as the lookup does
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"message") continue;
        std::string source, translation;
        if (readMessage(xml, source, translation) && !english.emplace(source, translation).second) {
            std::fprintf(stderr, "make_english_table: \"%s\" is in %s twice\n", source.c_str(), argv[1]);
            return 1;
        }
    }
    if (xml.hasError()) {
        std::fprintf(stderr, "make_english_table: %s line %lld: %s\n", argv[1], static_cast<long long>(xml.lineNumber()),
                     xml.errorString().toLocal8Bit().constData());
        return 1;
    }
    std::string out =
        "// Generated from brokkel_en.ts by make_english_table; not to be edited.\n"
        "#include \"translations/english_table.h\"\n\n"
        "namespace texts {\n\nnamespace {\n\nconstexpr EnglishText table[] = {\n";
    for (const auto& [dutch, text] : english) out += "    {\"" + literal(dutch) + "\", \"" + literal(text) + "\"},\n";
    out += "};\n\n}  // namespace\n\nstd::span<const EnglishText> englishTexts() {\n    return table;\n}\n\n}  // namespace texts\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(out.data(), static_cast<qint64>(out.size())) != static_cast<qint64>(out.size()) || !file.flush()) {
        std::fprintf(stderr, "make_english_table: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

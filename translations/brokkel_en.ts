<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>brokkel</name>
    <message>
        <source>Boekje maken</source>
        <translation>Make booklet</translation>
    </message>
    <message>
        <source>leeg: willekeurig</source>
        <translation>empty: random</translation>
    </message>
    <message>
        <source>Puzzels uit bestanden...</source>
        <translation>Puzzles from files...</translation>
    </message>
    <message>
        <source>Nieuwe puzzels</source>
        <translation>New puzzles</translation>
    </message>
    <message>
        <source>Maken</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>Annuleren</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>nieuwe puzzels</source>
        <translation>new puzzles</translation>
    </message>
    <message>
        <source>Puzzels voor het boekje</source>
        <translation>Puzzles for the booklet</translation>
    </message>
    <message>
        <source>Aantal puzzels:</source>
        <translation>Number of puzzles:</translation>
    </message>
    <message>
        <source>Breedte:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Hoogte:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>Niveau van:</source>
        <translation>Level from:</translation>
    </message>
    <message>
        <source>tot en met:</source>
        <translation>up to:</translation>
    </message>
    <message>
        <source>Puzzels per bladzijde:</source>
        <translation>Puzzles per page:</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Puzzels:</source>
        <translation>Puzzles:</translation>
    </message>
    <message>
        <source>Boekje afdrukken</source>
        <translation>Print booklet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nieuwe puzzel</source>
        <translation>New puzzle</translation>
    </message>
    <message>
        <source>symmetrisch (180° gedraaid)</source>
        <translation>symmetric (turned 180°)</translation>
    </message>
    <message>
        <source>Niveau:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Moet vragen:</source>
        <translation>Must need:</translation>
    </message>
    <message>
        <source>Cijfers:</source>
        <translation>Digits:</translation>
    </message>
    <message>
        <source>Afbeelding exporteren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>Bladeren...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>met opties (kandidaten)</source>
        <translation>with options (candidates)</translation>
    </message>
    <message>
        <source>PNG-afbeelding (*.png);;SVG-tekening (*.svg)</source>
        <translation>PNG picture (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Bestand (.png of .svg):</source>
        <translation>File (.png or .svg):</translation>
    </message>
    <message>
        <source>Puzzel afdrukken</source>
        <translation>Print puzzle</translation>
    </message>
    <message>
        <source>Puzzel</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>met oplossing</source>
        <translation>with solution</translation>
    </message>
    <message>
        <source>De puzzel heeft wijzigingen die niet zijn opgeslagen.</source>
        <translation>The puzzle has changes that have not been saved.</translation>
    </message>
    <message>
        <source>Wilt u de wijzigingen eerst opslaan?</source>
        <translation>Do you want to save the changes first?</translation>
    </message>
    <message>
        <source>Opslaan</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Niet opslaan</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>boven</source>
        <translation>top</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>onder</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>geen muren</source>
        <translation>no walls</translation>
    </message>
    <message>
        <source>muren %1</source>
        <translation>walls %1</translation>
    </message>
    <message>
        <source>geen opties</source>
        <translation>no options</translation>
    </message>
    <message>
        <source>opties %1</source>
        <translation>options %1</translation>
    </message>
    <message>
        <source>rij %1, kolom %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>gegeven %1</source>
        <translation>given %1</translation>
    </message>
    <message>
        <source>gespeeld %1</source>
        <translation>played %1</translation>
    </message>
    <message>
        <source>speelbord</source>
        <translation>board</translation>
    </message>
    <message>
        <source>aantal kolommen</source>
        <translation>number of columns</translation>
    </message>
    <message>
        <source>aantal rijen</source>
        <translation>number of rows</translation>
    </message>
    <message>
        <source>meldingsregel</source>
        <translation>message line</translation>
    </message>
    <message>
        <source>boekje</source>
        <translation>booklet</translation>
    </message>
    <message>
        <source>boekje niet afgedrukt</source>
        <translation>booklet not printed</translation>
    </message>
    <message>
        <source>boekje niet opgeslagen: %1</source>
        <translation>booklet not saved: %1</translation>
    </message>
    <message>
        <source>boekje niet gemaakt: %1</source>
        <translation>booklet not made: %1</translation>
    </message>
    <message>
        <source> (seed %1)</source>
        <translation> (seed %1)</translation>
    </message>
    <message>
        <source>Boekje wordt gemaakt...</source>
        <translation>Making the booklet...</translation>
    </message>
    <message>
        <source>boekje geannuleerd</source>
        <translation>booklet cancelled</translation>
    </message>
    <message>
        <source>geen opties in veld </source>
        <translation>no options in cell </translation>
    </message>
    <message>
        <source>optie %1 mist in groep </source>
        <translation>option %1 missing in group </translation>
    </message>
    <message>
        <source>geen puzzel in tekstvorm op het klembord</source>
        <translation>no puzzle in text form on the clipboard</translation>
    </message>
    <message>
        <source>link: maak eerst de groepen (klik cijfers)</source>
        <translation>link: make the groups first (click digits)</translation>
    </message>
    <message>
        <source>link gekopieerd</source>
        <translation>link copied</translation>
    </message>
    <message>
        <source>puzzel gekopieerd</source>
        <translation>puzzle copied</translation>
    </message>
    <message>
        <source>afbeelding gekopieerd; %1</source>
        <translation>picture copied; %1</translation>
    </message>
    <message>
        <source>Ongedaan maken</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Opnieuw</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Nieuwe puzzel...</source>
        <translation>New puzzle...</translation>
    </message>
    <message>
        <source>Opslaan als tekstvorm...</source>
        <translation>Save as text form...</translation>
    </message>
    <message>
        <source>Kopiëren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Kopiëren als link</source>
        <translation>Copy as link</translation>
    </message>
    <message>
        <source>Plakken</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Afbeelding exporteren...</source>
        <translation>Export picture...</translation>
    </message>
    <message>
        <source>Afdrukken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Boekje maken...</source>
        <translation>Make booklet...</translation>
    </message>
    <message>
        <source>Toon verschil</source>
        <translation>Show difference</translation>
    </message>
    <message>
        <source>Cijfer voorstellen / zetten</source>
        <translation>Propose / place digit</translation>
    </message>
    <message>
        <source>Toon overbodige cijfers</source>
        <translation>Show redundant digits</translation>
    </message>
    <message>
        <source>Minimaal maken</source>
        <translation>Make minimal</translation>
    </message>
    <message>
        <source>Minimaal maken, symmetrisch</source>
        <translation>Make minimal, symmetric</translation>
    </message>
    <message>
        <source>Weergave</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Gelijke cijfers markeren</source>
        <translation>Mark equal digits</translation>
    </message>
    <message>
        <source>Taal</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Bestand</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Bewerken</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Tonen</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Opzetten</source>
        <translation>Set up</translation>
    </message>
    <message>
        <source>Openen...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>puzzel openen van schijf</source>
        <translation>open puzzle from disk</translation>
    </message>
    <message>
        <source>Opslaan...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>puzzel opslaan op schijf</source>
        <translation>save puzzle to disk</translation>
    </message>
    <message>
        <source>Rooster tekenen</source>
        <translation>Draw grid</translation>
    </message>
    <message>
        <source>nieuw rooster tekenen</source>
        <translation>draw a new grid</translation>
    </message>
    <message>
        <source>Cijfers invoeren</source>
        <translation>Enter digits</translation>
    </message>
    <message>
        <source>gegeven cijfers invoeren</source>
        <translation>enter given digits</translation>
    </message>
    <message>
        <source>Puzzel oplossen</source>
        <translation>Solve puzzle</translation>
    </message>
    <message>
        <source>puzzel oplossen</source>
        <translation>solve the puzzle</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>hint uitvoeren of zoeken</source>
        <translation>carry out or find a hint</translation>
    </message>
    <message>
        <source>Opties tonen</source>
        <translation>Show options</translation>
    </message>
    <message>
        <source>opties (kandidaten) in de vakjes tonen</source>
        <translation>show options (candidates) in the cells</translation>
    </message>
    <message>
        <source>Waarschuwingen</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>waarschuwingen na elke zet</source>
        <translation>warnings after every move</translation>
    </message>
    <message>
        <source>Opties herstellen</source>
        <translation>Restore options</translation>
    </message>
    <message>
        <source>opties in de vakjes herstellen</source>
        <translation>restore the options in the cells</translation>
    </message>
    <message>
        <source>Alles wissen</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>alles wissen</source>
        <translation>clear everything</translation>
    </message>
    <message>
        <source>Kolom minder</source>
        <translation>Fewer columns</translation>
    </message>
    <message>
        <source>een kolom minder</source>
        <translation>one column fewer</translation>
    </message>
    <message>
        <source>Kolom meer</source>
        <translation>More columns</translation>
    </message>
    <message>
        <source>een kolom meer</source>
        <translation>one column more</translation>
    </message>
    <message>
        <source>Rij minder</source>
        <translation>Fewer rows</translation>
    </message>
    <message>
        <source>een rij minder</source>
        <translation>one row fewer</translation>
    </message>
    <message>
        <source>Rij meer</source>
        <translation>More rows</translation>
    </message>
    <message>
        <source>een rij meer</source>
        <translation>one row more</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>helppagina openen</source>
        <translation>open the help page</translation>
    </message>
    <message>
        <source>open</source>
        <translation>open</translation>
    </message>
    <message>
        <source>save</source>
        <translation>save</translation>
    </message>
    <message>
        <source>rooster</source>
        <translation>grid</translation>
    </message>
    <message>
        <source>cijfers</source>
        <translation>digits</translation>
    </message>
    <message>
        <source>zoek..</source>
        <translation>solve..</translation>
    </message>
    <message>
        <source>versie 2.1</source>
        <translation>ver. 2.1</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>horizontaal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertikaal</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>opties</source>
        <translation>options</translation>
    </message>
    <message>
        <source>waarschuwingen</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>hint</source>
        <translation>hint</translation>
    </message>
    <message>
        <source>reset opts.</source>
        <translation>reset opts.</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>gesloten groepje van %1: klik HINT om rode optie(s) te verwijderen</source>
        <translation>closed set of %1: click hint to remove the red option(s)</translation>
    </message>
    <message>
        <source>rode optie loopt direct vast: klik HINT om die te verwijderen</source>
        <translation>red option fails at once: click hint to remove it</translation>
    </message>
    <message>
        <source>rode optie loopt vast na %1 stappen: klik HINT om die te verwijderen</source>
        <translation>red option fails after %1 steps: click hint to remove it</translation>
    </message>
    <message>
        <source>enkele optie %1</source>
        <translation>single option %1</translation>
    </message>
    <message>
        <source>enige veld voor optie %1</source>
        <translation>only cell for option %1</translation>
    </message>
    <message>
        <source>klik HINT om rode optie(s) te verwijderen</source>
        <translation>click hint to remove the red option(s)</translation>
    </message>
    <message>
        <source>klik HINT om overbodige opties te verwijderen</source>
        <translation>click hint to remove the redundant options</translation>
    </message>
    <message>
        <source>selecteer OPTIES voor meer hulp</source>
        <translation>tick options for more help</translation>
    </message>
    <message>
        <source>oplossing: optie %1</source>
        <translation>solution: option %1</translation>
    </message>
    <message>
        <source>geen hints gevonden</source>
        <translation>no hints found</translation>
    </message>
    <message>
        <source>fout: teveel groepen</source>
        <translation>error: too many groups</translation>
    </message>
    <message>
        <source>fout: groep &gt; 5</source>
        <translation>error: group &gt; 5</translation>
    </message>
    <message>
        <source>teken lijnen, klik DIGIT</source>
        <translation>draw lines, click digits</translation>
    </message>
    <message>
        <source>verbeter de muren, de cijfers blijven staan; klik DIGIT</source>
        <translation>correct the walls, the digits stay; click digits</translation>
    </message>
    <message>
        <source>cijfer weggelaten, groep te klein: %1</source>
        <translation>digit left out, group too small: %1</translation>
    </message>
    <message>
        <source>Muren verbeteren</source>
        <translation>Correct walls</translation>
    </message>
    <message>
        <source>Ander rooster van de foto</source>
        <translation>Other grid of the photo</translation>
    </message>
    <message>
        <source>het volgende rooster van de gelezen foto overnemen</source>
        <translation>take the next grid of the photo read</translation>
    </message>
    <message>
        <source>; nog 1 rooster op de foto: klik erop in het fotovenster</source>
        <translation>; 1 more grid on the photo: click it in the photo window</translation>
    </message>
    <message>
        <source>; nog %1 roosters op de foto: klik op het goede in het fotovenster</source>
        <translation>; %1 more grids on the photo: click the right one in the photo window</translation>
    </message>
    <message>
        <source>muren verbeteren, de gegeven cijfers blijven staan</source>
        <translation>correct the walls, keeping the given digits</translation>
    </message>
    <message>
        <source>cijfers toevoegen(?), klik PLAY</source>
        <translation>add digits(?), click solve..</translation>
    </message>
    <message>
        <source>zoek oplossing..</source>
        <translation>find the solution..</translation>
    </message>
    <message>
        <source>Puzzel is opgelost. Gefeliciteerd ! (%1 hints)</source>
        <translation>Puzzle solved. Congratulations ! (%1 hints)</translation>
    </message>
    <message>
        <source>Puzzel is opgelost. Gefeliciteerd !</source>
        <translation>Puzzle solved. Congratulations !</translation>
    </message>
    <message>
        <source>helppagina niet geopend, open zelf: %1</source>
        <translation>help page not opened, open it yourself: %1</translation>
    </message>
    <message>
        <source>niets bijzonders</source>
        <translation>nothing special</translation>
    </message>
    <message>
        <source>geen puzzel gevonden: %1, seed %2; probeer een andere seed</source>
        <translation>no puzzle found: %1, seed %2; try another seed</translation>
    </message>
    <message>
        <source>(%1, seed %2)</source>
        <translation>(%1, seed %2)</translation>
    </message>
    <message>
        <source>Nieuwe puzzel wordt gemaakt...</source>
        <translation>Making a new puzzle...</translation>
    </message>
    <message>
        <source>nieuwe puzzel geannuleerd</source>
        <translation>new puzzle cancelled</translation>
    </message>
    <message>
        <source> zonder oplossing: de puzzel heeft er geen eenduidige</source>
        <translation> without solution: the puzzle has no unique one</translation>
    </message>
    <message>
        <source>afdrukken mislukt</source>
        <translation>printing failed</translation>
    </message>
    <message>
        <source>afdrukken mislukt: %1</source>
        <translation>printing failed: %1</translation>
    </message>
    <message>
        <source>puzzel afgedrukt%1</source>
        <translation>puzzle printed%1</translation>
    </message>
    <message>
        <source>afbeelding niet opgeslagen: geef een bestandsnaam, geen map</source>
        <translation>picture not saved: give a file name, not a folder</translation>
    </message>
    <message>
        <source>afbeelding niet opgeslagen: %1</source>
        <translation>picture not saved: %1</translation>
    </message>
    <message>
        <source>afbeelding opgeslagen: %1</source>
        <translation>picture saved: %1</translation>
    </message>
    <message>
        <source>alleen bij cijfers invoeren: klik cijfers</source>
        <translation>only while entering digits: click digits</translation>
    </message>
    <message>
        <source>maak eerst de groepen</source>
        <translation>make the groups first</translation>
    </message>
    <message>
        <source>geen oplossing: controleer de gegeven cijfers</source>
        <translation>no solution: check the given digits</translation>
    </message>
    <message>
        <source>onbeslist: het zoeken duurde te lang</source>
        <translation>undecided: the search took too long</translation>
    </message>
    <message>
        <source>één oplossing: er is geen verschil</source>
        <translation>one solution: there is no difference</translation>
    </message>
    <message>
        <source>twee oplossingen: blauw waar ze verschillen, groen waar elke oplossing gelijk is</source>
        <translation>two solutions: blue where they differ, green where every solution is the same</translation>
    </message>
    <message>
        <source>voorgesteld cijfer gezet</source>
        <translation>proposed digit placed</translation>
    </message>
    <message>
        <source>al uniek: er hoeft geen cijfer bij</source>
        <translation>unique already: no digit needs adding</translation>
    </message>
    <message>
        <source>voorstel: een %1 in het gele vakje, dan %2; nog eens om het te zetten</source>
        <translation>proposal: a %1 in the yellow cell, then %2; again to place it</translation>
    </message>
    <message>
        <source>uniek</source>
        <translation>unique</translation>
    </message>
    <message>
        <source>minder oplossingen</source>
        <translation>fewer solutions</translation>
    </message>
    <message>
        <source>meer oplossingen: zet eerst een cijfer erbij</source>
        <translation>several solutions: add a digit first</translation>
    </message>
    <message>
        <source>minimaal: geen gegeven cijfer kan weg</source>
        <translation>minimal: no given digit can go</translation>
    </message>
    <message>
        <source>oranje: elk van deze %1 cijfers kan weg, de oplossing blijft uniek</source>
        <translation>orange: each of these %1 digits can go, the solution stays unique</translation>
    </message>
    <message>
        <source>al minimaal: geen gegeven cijfer kan weg</source>
        <translation>minimal already: no given digit can go</translation>
    </message>
    <message>
        <source>; de hints maakten de puzzel al niet af</source>
        <translation>; the hints did not finish the puzzle before either</translation>
    </message>
    <message>
        <source>rekent...</source>
        <translation>calculating...</translation>
    </message>
    <message>
        <source>geen oplossing</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>meer oplossingen</source>
        <translation>several solutions</translation>
    </message>
    <message>
        <source>onbeslist</source>
        <translation>undecided</translation>
    </message>
    <message>
        <source>uniek, niveau %1</source>
        <translation>unique, level %1</translation>
    </message>
    <message>
        <source>telt...</source>
        <translation>counting...</translation>
    </message>
    <message>
        <source>geen oplossing, ook zonder cijfers: controleer de groepen</source>
        <translation>no solution, even without digits: check the groups</translation>
    </message>
    <message>
        <source>let op: deze puzzel heeft meer dan één oplossing</source>
        <translation>note: this puzzle has more than one solution</translation>
    </message>
    <message>
        <source>fout: dit cijfer klopt niet</source>
        <translation>error: this digit is wrong</translation>
    </message>
    <message>
        <source>fout: de juiste optie is hier weggestreept</source>
        <translation>error: the right option was struck out here</translation>
    </message>
    <message>
        <source>past niet: %1</source>
        <translation>does not fit: %1</translation>
    </message>
    <message>
        <source>gegeven cijfers botsen in rij %1, kolom %2</source>
        <translation>given digits clash in row %1, column %2</translation>
    </message>
    <message>
        <source>tekstvorm beschadigd</source>
        <translation>text form damaged</translation>
    </message>
    <message>
        <source>tekstvorm beschadigd in regel %1: %2</source>
        <translation>text form damaged in line %1: %2</translation>
    </message>
    <message>
        <source>tekstvorm: maak eerst de groepen (klik cijfers)</source>
        <translation>text form: make the groups first (click digits)</translation>
    </message>
    <message>
        <source>tekstvorm niet opgeslagen: geef een bestandsnaam, geen map</source>
        <translation>text form not saved: give a file name, not a folder</translation>
    </message>
    <message>
        <source>tekstvorm niet opgeslagen: namen met brox_ of brok_ vooraan zijn voor puzzelbestanden</source>
        <translation>text form not saved: names starting with brox_ or brok_ are for puzzle files</translation>
    </message>
    <message>
        <source>tekstvorm niet opgeslagen: %1</source>
        <translation>text form not saved: %1</translation>
    </message>
    <message>
        <source>opgeslagen als tekstvorm: %1</source>
        <translation>saved as text form: %1</translation>
    </message>
    <message>
        <source>Puzzelbestanden (brox_*);;Alle bestanden (*)</source>
        <translation>Puzzle files (brox_*);;All files (*)</translation>
    </message>
    <message>
        <source>Tekstvorm (*.txt);;Alle bestanden (*)</source>
        <translation>Text form (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Inzoomen</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Uitzoomen</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>past niet op dit scherm</source>
        <translation>does not fit on this screen</translation>
    </message>
    <message>
        <source>
Afsluitstatus: 0 als de analyse af is; 3 als het zoekbudget op was; 2 bij
een fout in de aanroep of in een bestand.
</source>
        <translation>
Exit status: 0 when the analysis is done; 3 when the search budget ran
out; 2 for an error in the call or in a file.
</translation>
    </message>
    <message>
        <source>een puzzel nodig</source>
        <translation>a puzzle is needed</translation>
    </message>
    <message>
        <source>het laatste argument is het PDF-bestand; zijn naam eindigt op .pdf</source>
        <translation>the last argument is the PDF file; its name ends in .pdf</translation>
    </message>
    <message>
        <source>IN en UIT nodig</source>
        <translation>IN and OUT are needed</translation>
    </message>
    <message>
        <source>omgezet naar %1</source>
        <translation>converted to %1</translation>
    </message>
    <message>
        <source>%1 vraagt een getal 4..15</source>
        <translation>%1 needs a number 4..15</translation>
    </message>
    <message>
        <source>%1 vraagt een bestandsnaam</source>
        <translation>%1 needs a file name</translation>
    </message>
    <message>
        <source>geen puzzel opgegeven</source>
        <translation>no puzzle given</translation>
    </message>
    <message>
        <source>--taal (of --lang) vraagt en of nl</source>
        <translation>--lang (or --taal) needs en or nl</translation>
    </message>
    <message>
        <source>gebruik: brokkel link PUZZEL...

Schrijft voor elke puzzel (tekstvorm, puzzelbestand van het venster of
een link) de link van de webspeler, een per regel:
https://puzz.link/p?suguru/&lt;kolommen&gt;/&lt;rijen&gt;/&lt;inhoud&gt;. De link bevat de
groepen en de gegeven cijfers; gespeelde cijfers en een oplossing horen
er niet bij. Een puzzel gelezen uit een link geeft weer dezelfde link.
Alleen gewone bestanden worden gelezen: een pipe, apparaat of socket
wordt meteen geweigerd.

Afsluitstatus: 0 als elke puzzel een link kreeg; 2 bij een fout in de
aanroep of in een bestand (de andere puzzels krijgen hun link wel).
</source>
        <translation>usage: brokkel link PUZZLE...

Writes for every puzzle (text form, puzzle file of the window or a link)
the link of the web player, one per line:
https://puzz.link/p?suguru/&lt;columns&gt;/&lt;rows&gt;/&lt;content&gt;. The link holds the
groups and the given digits; played digits and a solution are not part
of it. A puzzle read from a link gives the same link again. Only regular
files are read: a pipe, device or socket is refused at once.

Exit status: 0 when every puzzle got a link; 2 for an error in the call
or in a file (the other puzzles do get their link).
</translation>
    </message>
    <message>
        <source>gebruik: brokkel &lt;opdracht&gt; [opties] [bestanden]

opdrachten:
  solve     puzzels oplossen en zeggen of de oplossing uniek is
  grade     hoe moeilijk een puzzel is met de zes technieken van de hintknop
  generate  een nieuwe puzzel maken voor het venster
  convert   omzetten tussen de tekstvorm en de puzzelbestanden van het venster
  link      de link van puzzels voor de webspeler puzz.link
  analyse   voor puzzelmakers: oplossingen, overbodige en ontbrekende cijfers
  minimize  de puzzel met een minimale set gegeven cijfers
  boekje    een PDF-boekje met puzzels om te printen, oplossingen achterin
  scan      een puzzel inlezen uit een foto of scan

Puzzelbestanden worden herkend aan hun naam: &quot;brox_...&quot; (en het oudere
&quot;brok_...&quot;) zijn de bestanden van het venster, al het andere is de
tekstvorm: een regel &quot;rijen kolommen&quot;, dan rijen regels met de gegeven
cijfers (0 of . is leeg), rijen regels met groepsnummers en eventueel
rijen regels met de oplossing. Waar een puzzel gevraagd wordt, mag ook een
link van de webspeler staan (https://puzz.link/p?suguru/...).

brokkel &lt;opdracht&gt; --help toont de opties van een opdracht.

--taal nl of --taal en (ook --lang) kiest Nederlands of Engels, waar in de
aanroep ook; zonder kiezen LC_ALL, LC_MESSAGES of LANG (de eerste die gezet
is; een waarde die met en begint is Engels), anders Nederlands.

Afsluitstatus: 0 gelukt; 1 een uitkomst die geen succes is; 2 een fout in
de aanroep of in een bestand; 3 (solve) onbeslist binnen het zoekbudget.
</source>
        <translation>usage: brokkel &lt;command&gt; [options] [files]

commands:
  solve     solve puzzles and tell whether the solution is unique
  grade     how hard a puzzle is with the six techniques of the hint button
  generate  make a new puzzle for the window
  convert   convert between the text form and the puzzle files of the window
  link      the link of puzzles for the web player puzz.link
  analyse   for puzzle makers: solutions, redundant and missing digits
  minimize  the puzzle with a minimal set of given digits
  boekje    a PDF booklet of puzzles to print, solutions at the back
  scan      read a puzzle from a photo or scan

Puzzle files are recognised by their name: &quot;brox_...&quot; (and the older
&quot;brok_...&quot;) are the files of the window, everything else is the text
form: a line &quot;rows columns&quot;, then rows lines with the given digits (0 or
. is empty), rows lines with group numbers and optionally rows lines
with the solution. Where a puzzle is asked for, a link of the web player
may stand too (https://puzz.link/p?suguru/...).

brokkel &lt;command&gt; --help shows the options of a command.

--lang en or --lang nl (also --taal) chooses English or Dutch, anywhere
in the call; without it LC_ALL, LC_MESSAGES or LANG decide (the first one
set; a value starting with en is English), otherwise Dutch.

Exit status: 0 success; 1 an outcome that is no success; 2 an error in
the call or in a file; 3 (solve) undecided within the search budget.
</translation>
    </message>
    <message>
        <source>onbekende opdracht &apos;%1&apos;</source>
        <translation>unknown command &apos;%1&apos;</translation>
    </message>
    <message>
        <source>PUZZEL en eventueel UIT nodig</source>
        <translation>PUZZLE and optionally OUT are needed</translation>
    </message>
    <message>
        <source>onbekende optie &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>onbekend argument &apos;%1&apos;</source>
        <translation>unknown argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>  --max-time S   zoekbudget per puzzel in seconden (standaard 5; een
                 breuk mag, zoals 0.5)
  --max-nodes N  zoekbudget per puzzel in zoekknopen (standaard geen
                 grens); geeft op elke machine dezelfde uitkomst
</source>
        <translation>  --max-time S   search budget per puzzle in seconds (default 5; a
                 fraction is allowed, such as 0.5)
  --max-nodes N  search budget per puzzle in search nodes (default no
                 limit); gives the same outcome on every machine
</translation>
    </message>
    <message>
        <source>--max-time vraagt een aantal seconden 0.001..86400</source>
        <translation>--max-time needs a number of seconds 0.001..86400</translation>
    </message>
    <message>
        <source>--max-nodes vraagt een geheel getal vanaf 1</source>
        <translation>--max-nodes needs a whole number from 1</translation>
    </message>
    <message>
        <source>gebruik: brokkel scan AFBEELDING [UIT]

Leest een puzzel uit een foto of scan (PNG, JPEG, BMP of GIF): het grootste
rooster van vierkante vakjes op de pagina, ook scheef of onder een hoek
gefotografeerd, de dikke wanden tussen de groepen en de gedrukte cijfers
1 tot en met 9. Schrijft de tekstvorm die ook `brokkel convert` schrijft:
een regel &quot;rijen kolommen&quot;, de gegeven cijfers en de groepsnummers. Zonder
UIT of met UIT &quot;-&quot; naar de standaarduitvoer, anders naar het bestand UIT,
dat in zijn geheel vervangen wordt of blijft zoals het was.

Op de standaardfout staan de vakjes en wanden die onzeker gelezen zijn, de
cijfers die weggelaten zijn (groter dan hun groep, of botsend met een cijfer
ervoor), wat niet op een gedrukt cijfer lijkt (handschrift of een teken) en
daarom weggelaten is, en of de puzzel geen of meer dan een oplossing heeft.
Een afbeelding met een zijde van meer dan 4000 beeldpunten wordt eerst
verkleind. Er is geen beeldscherm nodig.

Afsluitstatus: 0 een puzzel gelezen; 1 gelezen, maar zonder oplossing of met
meer dan een; 2 als de afbeelding niet te lezen is of geen rooster bevat, of
bij een fout in de aanroep.
</source>
        <translation>usage: brokkel scan PICTURE [OUT]

Reads a puzzle from a photo or scan (PNG, JPEG, BMP or GIF): the largest
grid of square cells on the page, also skewed or photographed at an
angle, the thick walls between the groups and the printed digits 1 to 9.
Writes the text form that `brokkel convert` writes too: a line &quot;rows
columns&quot;, the given digits and the group numbers. Without OUT or with
OUT &quot;-&quot; to standard output, otherwise to the file OUT, which is replaced
whole or stays as it was.

Standard error lists the cells and walls read with doubt, the digits left
out (larger than their group, or clashing with a digit before them), what
does not look like a printed digit (handwriting or a mark) and is therefore
left out, and whether the puzzle has no or more than one solution. A
picture with a side of more than 4000 pixels is made smaller first. No
screen is needed.

Exit status: 0 a puzzle read; 1 read, but without a solution or with more
than one; 2 when the picture cannot be read or holds no grid, or for an
error in the call.
</translation>
    </message>
    <message>
        <source>een AFBEELDING en hoogstens een UIT nodig</source>
        <translation>a PICTURE and at most one OUT are needed</translation>
    </message>
    <message>
        <source>ingelezen naar %1</source>
        <translation>read into %1</translation>
    </message>
    <message>
        <source>gebruik: brokkel solve [--max-time S] [--max-nodes N] [--time] [--repeat N] BESTAND...

Lost elke puzzel op (tekstvorm of puzzelbestand) en bewijst of de
oplossing uniek is. Geeft het rooster van de oplossing en &quot;uniek&quot;, of
&quot;geen oplossing&quot; of &quot;meerdere oplossingen&quot;. Van een puzzelbestand
tellen alleen de gegeven cijfers, niet de gespeelde. De cellen van een
groep moeten zijdelings aaneen hangen. Alleen gewone bestanden worden
gelezen: een pipe, apparaat of socket wordt meteen geweigerd.

Bij &quot;geen oplossing&quot; volgen de verdachte gegeven cijfers (rij en kolom):
de kleinste groepjes gegeven cijfers zonder welke de puzzel wel op te
lossen is, zoals een verkeerd overgetypt cijfer.

Is het zoekbudget op voordat het antwoord vaststaat, dan volgt &quot;onbeslist&quot;
met wat al bekend is: het rooster van de cijfers die vaststaan (. is nog
open), of een gevonden oplossing waarvan niet bewezen is dat ze de enige is.

</source>
        <translation>usage: brokkel solve [--max-time S] [--max-nodes N] [--time] [--repeat N] FILE...

Solves every puzzle (text form or puzzle file) and proves whether the
solution is unique. Gives the grid of the solution and &quot;unique&quot;, or
&quot;no solution&quot; or &quot;several solutions&quot;. Of a puzzle file only the given
digits count, not the played ones. The cells of a group must hang
together side by side. Only regular files are read: a pipe, device or
socket is refused at once.

With &quot;no solution&quot; the suspect given digits follow (row and column): the
smallest sets of given digits without which the puzzle can be solved,
such as a digit typed over wrongly.

When the search budget runs out before the answer is certain, &quot;undecided&quot;
follows with what is known already: the grid of the digits
that are certain (. is still open), or a solution found that is not
proven to be the only one.

</translation>
    </message>
    <message>
        <source>  --time         geeft daarna per bordgrootte de gemiddelde en de
                 slechtste tijd per puzzel en het aantal puzzels per
                 seconde (oplossing en bewijs), zonder zoekbudget
  --repeat N     lost elke puzzel N keer op voor --time (standaard 20)

Afsluitstatus: 0 als elke puzzel precies een oplossing heeft; 1 als een
puzzel er geen of meerdere heeft; 3 als een puzzel onbeslist bleef; 2 bij
een fout in de aanroep of in een bestand. Bij meerdere puzzels telt de
zwaarste: 2 boven 3 boven 1.
</source>
        <translation>  --time         then gives per board size the average and the worst
                 time per puzzle and the number of puzzles per second
                 (solution and proof), without search budget
  --repeat N     solves every puzzle N times for --time (default 20)

Exit status: 0 when every puzzle has exactly one solution; 1 when a
puzzle has none or several; 3 when a puzzle stayed undecided; 2 for an
error in the call or in a file. With several puzzles the gravest counts:
2 above 3 above 1.
</translation>
    </message>
    <message>
        <source>--repeat vraagt een getal 1..100000</source>
        <translation>--repeat needs a number 1..100000</translation>
    </message>
    <message>
        <source>meerdere oplossingen</source>
        <translation>several solutions</translation>
    </message>
    <message>
        <source>puzzle opgeslagen</source>
        <translation>puzzle saved</translation>
    </message>
    <message>
        <source>puzzel niet opgeslagen</source>
        <translation>puzzle not saved</translation>
    </message>
    <message>
        <source>schrijffout</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>file niet gevonden</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>foute filename</source>
        <translation>bad file name</translation>
    </message>
    <message>
        <source>leesfout</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>foute file ID</source>
        <translation>bad file ID</translation>
    </message>
    <message>
        <source>beschadigde file</source>
        <translation>damaged file</translation>
    </message>
    <message>
        <source>schijf vol</source>
        <translation>disk full</translation>
    </message>
    <message>
        <source>alleen-lezen</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>geen toegang</source>
        <translation>no access</translation>
    </message>
    <message>
        <source>map bestaat niet</source>
        <translation>folder does not exist</translation>
    </message>
    <message>
        <source>is een map</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>geen gewoon bestand</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>bestand te groot</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>naam te lang</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>fout van het bestandssysteem</source>
        <translation>file system error</translation>
    </message>
    <message>
        <source>schrijffout: %1</source>
        <translation>write error: %1</translation>
    </message>
    <message>
        <source>makkelijk</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>gemiddeld</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>moeilijk</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>zeer moeilijk</source>
        <translation>very hard</translation>
    </message>
    <message>
        <source>onopgelost</source>
        <translation>unsolved</translation>
    </message>
    <message>
        <source>enkele optie</source>
        <translation>single option</translation>
    </message>
    <message>
        <source>enige veld</source>
        <translation>only cell</translation>
    </message>
    <message>
        <source>rode opties</source>
        <translation>red options</translation>
    </message>
    <message>
        <source>overbodige opties</source>
        <translation>redundant options</translation>
    </message>
    <message>
        <source>gesloten groepje</source>
        <translation>closed set</translation>
    </message>
    <message>
        <source>tegenspraak</source>
        <translation>contradiction</translation>
    </message>
    <message>
        <source>zeer moeilijk komt op 4 x 4 bijna nooit voor: kies een groter bord</source>
        <translation>very hard hardly ever occurs on 4 x 4: choose a larger board</translation>
    </message>
    <message>
        <source>onbekende techniek</source>
        <translation>unknown technique</translation>
    </message>
    <message>
        <source>de muren geven geen geldige groepen</source>
        <translation>the walls give no valid groups</translation>
    </message>
    <message>
        <source>link beschadigd: te kort voor de muren</source>
        <translation>link damaged: too short for the walls</translation>
    </message>
    <message>
        <source>link beschadigd: breedte, hoogte of inhoud ontbreekt</source>
        <translation>link damaged: width, height or content missing</translation>
    </message>
    <message>
        <source>link beschadigd: breedte en hoogte moeten getallen zijn</source>
        <translation>link damaged: width and height must be numbers</translation>
    </message>
    <message>
        <source>past niet: gaten (vakjes buiten elke groep) kan het venster niet bevatten</source>
        <translation>does not fit: the window cannot hold holes (cells outside every group)</translation>
    </message>
    <message>
        <source>link beschadigd: meer lege vakjes dan het bord heeft</source>
        <translation>link damaged: more empty cells than the board has</translation>
    </message>
    <message>
        <source>link beschadigd: na &apos;-&apos; horen twee hexadecimale cijfers</source>
        <translation>link damaged: &apos;-&apos; must be followed by two hexadecimal digits</translation>
    </message>
    <message>
        <source>link beschadigd: tekens na het laatste vakje</source>
        <translation>link damaged: characters after the last cell</translation>
    </message>
    <message>
        <source>zoekbudget op na %1</source>
        <translation>search budget spent after %1</translation>
    </message>
    <message>
        <source>zoekknoop</source>
        <translation>search node</translation>
    </message>
    <message>
        <source>zoekknopen</source>
        <translation>search nodes</translation>
    </message>
    <message>
        <source>onbeslist: een oplossing gevonden, niet bewezen dat ze de enige is (%1)</source>
        <translation>undecided: a solution found, not proven to be the only one (%1)</translation>
    </message>
    <message>
        <source>onbeslist: nog geen oplossing gevonden; cellen vast: %1 van %2 (%3)</source>
        <translation>undecided: no solution found yet; cells certain: %1 of %2 (%3)</translation>
    </message>
    <message>
        <source>stap</source>
        <translation>step</translation>
    </message>
    <message>
        <source>stappen</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>geen</source>
        <translation>none</translation>
    </message>
    <message>
        <source>niveau %1, moeilijkste techniek %2, %3 (%4)</source>
        <translation>level %1, hardest technique %2, %3 (%4)</translation>
    </message>
    <message>
        <source>de technieken lopen vast na %1 (%2)</source>
        <translation>the techniques get stuck after %1 (%2)</translation>
    </message>
    <message>
        <source>geen oplossing: de controle faalt na %1</source>
        <translation>no solution: the check fails after %1</translation>
    </message>
    <message>
        <source>past niet in het venster: %1</source>
        <translation>does not fit the window: %1</translation>
    </message>
    <message>
        <source>%1 vraagt geen %2: kies een hoger niveau</source>
        <translation>%1 needs no %2: choose a higher level</translation>
    </message>
    <message>
        <source>het boekje kon niet getekend worden</source>
        <translation>the booklet could not be drawn</translation>
    </message>
    <message>
        <source>%1: is een map; geef een bestandsnaam</source>
        <translation>%1: is a folder; give a file name</translation>
    </message>
    <message>
        <source>een puzzelbestand kan niet naar de standaarduitvoer; geef een bestandsnaam</source>
        <translation>a puzzle file cannot go to standard output; give a file name</translation>
    </message>
    <message>
        <source>het venster kan deze puzzel niet bevatten: %1</source>
        <translation>the window cannot hold this puzzle: %1</translation>
    </message>
    <message>
        <source>--seed vraagt een geheel getal 0..%1</source>
        <translation>--seed needs a whole number 0..%1</translation>
    </message>
    <message>
        <source>de puzzel heeft geen oplossing</source>
        <translation>the puzzle has no solution</translation>
    </message>
    <message>
        <source>de puzzel heeft meer dan een oplossing</source>
        <translation>the puzzle has more than one solution</translation>
    </message>
    <message>
        <source>%1: is hetzelfde bestand als %2; niet overschreven</source>
        <translation>%1: is the same file as %2; not overwritten</translation>
    </message>
    <message>
        <source>%1: is hetzelfde bestand als de afbeelding; niet overschreven</source>
        <translation>%1: is the same file as the picture; not overwritten</translation>
    </message>
    <message>
        <source>de gelezen puzzel heeft geen oplossing</source>
        <translation>the puzzle read has no solution</translation>
    </message>
    <message>
        <source>de gelezen puzzel heeft meer dan een oplossing</source>
        <translation>the puzzle read has more than one solution</translation>
    </message>
    <message>
        <source>niet beslist of de puzzel een oplossing heeft: het zoekbudget was op</source>
        <translation>not decided whether the puzzle has a solution: the search budget ran out</translation>
    </message>
    <message>
        <source>De puzzel van de vorige keer weer openen?</source>
        <translation>Open last time&apos;s puzzle again?</translation>
    </message>
    <message>
        <source>Openen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Niet openen</source>
        <translation>Don&apos;t open</translation>
    </message>
    <message>
        <source>Voortaan altijd openen zonder te vragen</source>
        <translation>From now on, always open it without asking</translation>
    </message>
    <message>
        <source>Vorige puzzel altijd openen</source>
        <translation>Always open the last puzzle</translation>
    </message>
    <message>
        <source>de puzzel van de vorige keer is onleesbaar en vergeten</source>
        <translation>last time&apos;s puzzle could not be read and was forgotten</translation>
    </message>
    <message>
        <source>Foto inlezen...</source>
        <translation>Read photo...</translation>
    </message>
    <message>
        <source>puzzel inlezen uit een foto of scan</source>
        <translation>read a puzzle from a photo or scan</translation>
    </message>
    <message>
        <source>Foto tonen</source>
        <translation>Show photo</translation>
    </message>
    <message>
        <source>de gelezen foto naast het bord tonen</source>
        <translation>show the photo read beside the board</translation>
    </message>
    <message>
        <source>Gelezen foto</source>
        <translation>Photo read</translation>
    </message>
    <message>
        <source>gelezen foto</source>
        <translation>photo read</translation>
    </message>
    <message>
        <source>de foto waaruit de puzzel gelezen is, om mee te vergelijken</source>
        <translation>the photo the puzzle was read from, to compare with</translation>
    </message>
    <message>
        <source>foto niet gelezen: %1</source>
        <translation>photo not read: %1</translation>
    </message>
    <message>
        <source>foto niet overgenomen: %1</source>
        <translation>photo not taken over: %1</translation>
    </message>
    <message>
        <source>rij %1 kolom %2</source>
        <translation>row %1 column %2</translation>
    </message>
    <message>
        <source>%1 en nog %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <source>één oplossing</source>
        <translation>one solution</translation>
    </message>
    <message>
        <source>meer dan één oplossing</source>
        <translation>more than one solution</translation>
    </message>
    <message>
        <source>aantal oplossingen niet bepaald</source>
        <translation>number of solutions not determined</translation>
    </message>
    <message>
        <source>foto gelezen: %1 × %2, %3, %4, %5</source>
        <translation>photo read: %1 × %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>; cijfer weggelaten: %1</source>
        <translation>; digit left out: %1</translation>
    </message>
    <message>
        <source>; twijfel: %1</source>
        <translation>; doubtful: %1</translation>
    </message>
    <message>
        <source>klembord</source>
        <translation>clipboard</translation>
    </message>
    <message>
        <source>foto niet gelezen: de afbeelding op het klembord is leeg</source>
        <translation>photo not read: the picture on the clipboard is empty</translation>
    </message>
    <message>
        <source>Afbeeldingen (%1);;Alle bestanden (*)</source>
        <translation>Pictures (%1);;All files (*)</translation>
    </message>
    <message>
        <source>Puzzelbestanden en afbeeldingen (brox_* brok_* *.txt %1);;Puzzelbestanden (brox_* brok_* *.txt);;Tekstvorm (*.txt);;Afbeeldingen (%1);;Alle bestanden (*)</source>
        <translation>Puzzle files and pictures (brox_* brok_* *.txt %1);;Puzzle files (brox_* brok_* *.txt);;Text form (*.txt);;Pictures (%1);;All files (*)</translation>
    </message>
    <message>
        <source>het venster houdt %1..%2 cellen per kant</source>
        <translation>the window holds %1..%2 cells a side</translation>
    </message>
    <message>
        <source>het venster houdt hoogstens %1 groepen</source>
        <translation>the window holds at most %1 groups</translation>
    </message>
    <message>
        <source>een groep heeft hoogstens %1 cellen</source>
        <translation>a group has at most %1 cells</translation>
    </message>
    <message>
        <source>%3, deze puzzel is %1 x %2</source>
        <translation>%3, this puzzle is %1 x %2</translation>
    </message>
    <message>
        <source>%2, groep %1 heeft er meer</source>
        <translation>%2, group %1 has more</translation>
    </message>
    <message>
        <source>gegeven cijfer %1 in rij %2, kolom %3 botst met een ander gegeven cijfer</source>
        <translation>given digit %1 in row %2, column %3 clashes with another given digit</translation>
    </message>
    <message>
        <source>het bord moet 1..%1 rijen en kolommen hebben</source>
        <translation>the board must have 1..%1 rows and columns</translation>
    </message>
    <message>
        <source>groep %1 hangt niet aaneen</source>
        <translation>group %1 is not connected</translation>
    </message>
    <message>
        <source>de tabellen passen niet bij de bordgrootte</source>
        <translation>the tables do not match the board size</translation>
    </message>
    <message>
        <source>de oplossing past niet bij de bordgrootte</source>
        <translation>the solution does not match the board size</translation>
    </message>
    <message>
        <source>negatief groepsnummer</source>
        <translation>negative group number</translation>
    </message>
    <message>
        <source>groep %1 heeft meer dan %2 cellen</source>
        <translation>group %1 has more than %2 cells</translation>
    </message>
    <message>
        <source>cijfer %1 in een groep van %2</source>
        <translation>digit %1 in a group of %2</translation>
    </message>
    <message>
        <source>verwacht een regel &quot;rijen kolommen&quot; met twee getallen</source>
        <translation>expected a line &quot;rows columns&quot; with two numbers</translation>
    </message>
    <message>
        <source>regel %1 van de %2 ontbreekt</source>
        <translation>line %1 of the %2 is missing</translation>
    </message>
    <message>
        <source>getal te groot in de %2: %1</source>
        <translation>number too large in the %2: %1</translation>
    </message>
    <message>
        <source>geen getal in de %2: %1</source>
        <translation>not a number in the %2: %1</translation>
    </message>
    <message>
        <source>tekst te lang: meer dan %1 tekens</source>
        <translation>text too long: more than %1 characters</translation>
    </message>
    <message>
        <source>leeg bestand: verwacht een regel &quot;rijen kolommen&quot;</source>
        <translation>empty file: expected a line &quot;rows columns&quot;</translation>
    </message>
    <message>
        <source>verwacht een regel &quot;rijen kolommen&quot;</source>
        <translation>expected a line &quot;rows columns&quot;</translation>
    </message>
    <message>
        <source>gegeven cijfers</source>
        <translation>given digits</translation>
    </message>
    <message>
        <source>groepen</source>
        <translation>groups</translation>
    </message>
    <message>
        <source>oplossing</source>
        <translation>solution</translation>
    </message>
    <message>
        <source>onverwachte regel na de puzzel</source>
        <translation>unexpected line after the puzzle</translation>
    </message>
    <message>
        <source>gegeven cijfer %1 in groep %2 van %3</source>
        <translation>given digit %1 in group %2 of %3</translation>
    </message>
    <message>
        <source>oplossingscijfer %1 past niet in groep %2</source>
        <translation>solution digit %1 does not fit in group %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>kan het bestand niet openen</source>
        <translation>cannot open the file</translation>
    </message>
    <message>
        <source>is een map, geen bestand</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>is geen gewoon bestand (een pipe, apparaat of socket)</source>
        <translation>is not a regular file (a pipe, device or socket)</translation>
    </message>
    <message>
        <source>%1:%2: %3</source>
        <translation>%1:%2: %3</translation>
    </message>
    <message>
        <source>link beschadigd: teken &apos;%1&apos; in de muren</source>
        <translation>link damaged: character &apos;%1&apos; in the walls</translation>
    </message>
    <message>
        <source>geen suguru-link: het puzzeltype is &quot;%1&quot;</source>
        <translation>not a suguru link: the puzzle type is &quot;%1&quot;</translation>
    </message>
    <message>
        <source>een onbekend getal (&quot;.&quot;) kan het venster niet bevatten</source>
        <translation>the window cannot hold an unknown number (&quot;.&quot;)</translation>
    </message>
    <message>
        <source>link beschadigd: teken &apos;%1&apos; bij de getallen</source>
        <translation>link damaged: character &apos;%1&apos; among the numbers</translation>
    </message>
    <message>
        <source>het getal %1 kan in geen groep staan</source>
        <translation>the number %1 cannot stand in any group</translation>
    </message>
    <message>
        <source>oplossingen: 0</source>
        <translation>solutions: 0</translation>
    </message>
    <message>
        <source>oplossingen: 1</source>
        <translation>solutions: 1</translation>
    </message>
    <message>
        <source>overbodig: </source>
        <translation>redundant: </translation>
    </message>
    <message>
        <source>oplossing:</source>
        <translation>solution:</translation>
    </message>
    <message>
        <source>oplossingen: meer</source>
        <translation>solutions: more</translation>
    </message>
    <message>
        <source>vast:</source>
        <translation>agreed:</translation>
    </message>
    <message>
        <source>voorstel: %1 = %2</source>
        <translation>proposal: %1 = %2</translation>
    </message>
    <message>
        <source>%1 vraagt %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>een getal %1..%2</source>
        <translation>a number %1..%2</translation>
    </message>
    <message>
        <source>een geheel getal 0..%1</source>
        <translation>a whole number 0..%1</translation>
    </message>
    <message>
        <source>1, 2, 4 of 6</source>
        <translation>1, 2, 4 or 6</translation>
    </message>
    <message>
        <source>puzzel %1 van %2 gemaakt</source>
        <translation>puzzle %1 of %2 made</translation>
    </message>
    <message>
        <source>puzzel</source>
        <translation>puzzle</translation>
    </message>
    <message>
        <source>puzzels</source>
        <translation>puzzles</translation>
    </message>
    <message>
        <source>pagina</source>
        <translation>page</translation>
    </message>
    <message>
        <source>pagina&apos;s</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>%1: %2 op %3</source>
        <translation>%1: %2 on %3</translation>
    </message>
    <message>
        <source>de %1 in rij %2, kolom %3</source>
        <translation>the %1 in row %2, column %3</translation>
    </message>
    <message>
        <source>ook zonder gegeven cijfers geen oplossing: controleer de groepen
</source>
        <translation>no solution even without given digits: check the groups
</translation>
    </message>
    <message>
        <source>geen verdacht gegeven cijfer gevonden binnen de zoektijd
</source>
        <translation>no suspect given digit found within the search time
</translation>
    </message>
    <message>
        <source>geen verdacht gegeven cijfer gevonden
</source>
        <translation>no suspect given digit found
</translation>
    </message>
    <message>
        <source>verdacht: %1</source>
        <translation>suspect: %1</translation>
    </message>
    <message>
        <source> samen met %1</source>
        <translation> together with %1</translation>
    </message>
    <message>
        <source>lijn rechts van %1</source>
        <translation>line right of %1</translation>
    </message>
    <message>
        <source>lijn onder %1</source>
        <translation>line below %1</translation>
    </message>
    <message>
        <source>vakje %1</source>
        <translation>cell %1</translation>
    </message>
    <message>
        <source>onzeker gelezen: %1</source>
        <translation>read with doubt: %1</translation>
    </message>
    <message>
        <source>het cijfer %1 in %2 is groter dan zijn groep (%3): weggelaten</source>
        <translation>the digit %1 in %2 is larger than its group (%3): left out</translation>
    </message>
    <message>
        <source>in %1 staat iets dat niet op een gedrukt cijfer lijkt (handschrift of een teken): weggelaten</source>
        <translation>%1 holds something that does not look like a printed digit (handwriting or a mark): left out</translation>
    </message>
    <message>
        <source>het cijfer %1 in %2 botst met een cijfer ervoor: weggelaten</source>
        <translation>the digit %1 in %2 clashes with a digit before it: left out</translation>
    </message>
    <message>
        <source>vakje</source>
        <translation>cell</translation>
    </message>
    <message>
        <source>vakjes</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>de gelezen puzzel heeft geen oplossing: %1</source>
        <translation>the puzzle read has no solution: %1</translation>
    </message>
    <message>
        <source>een boekje heeft %1..%2 puzzels, niet %3</source>
        <translation>a booklet has %1..%2 puzzles, not %3</translation>
    </message>
    <message>
        <source>%1: niet binnen %2 s beslist of de puzzel precies een oplossing heeft</source>
        <translation>%1: not decided within %2 s whether the puzzle has exactly one solution</translation>
    </message>
    <message>
        <source>%1: de puzzel heeft geen oplossing</source>
        <translation>%1: the puzzle has no solution</translation>
    </message>
    <message>
        <source>%1: de puzzel heeft meer dan een oplossing</source>
        <translation>%1: the puzzle has more than one solution</translation>
    </message>
    <message>
        <source>het aantal puzzels moet %1..%2 zijn</source>
        <translation>the number of puzzles must be %1..%2</translation>
    </message>
    <message>
        <source>het niveau moet makkelijk, gemiddeld, moeilijk of zeer moeilijk zijn</source>
        <translation>the level must be easy, medium, hard or very hard</translation>
    </message>
    <message>
        <source>het laagste niveau staat boven het hoogste</source>
        <translation>the lowest level is above the highest</translation>
    </message>
    <message>
        <source>het aantal puzzels per pagina moet 1, 2, 4 of 6 zijn</source>
        <translation>the number of puzzles a page must be 1, 2, 4 or 6</translation>
    </message>
    <message>
        <source>afgebroken</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Oplossingen</source>
        <translation>Solutions</translation>
    </message>
    <message>
        <source>De afbeelding is leeg.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>De afbeelding is te klein om een puzzel in te lezen.</source>
        <translation>The picture is too small to read a puzzle from.</translation>
    </message>
    <message>
        <source>De afbeelding is te groot om in te lezen.</source>
        <translation>The picture is too large to read.</translation>
    </message>
    <message>
        <source>Geen puzzelrooster gevonden in de afbeelding: er is geen raster van 4 tot 15 vakjes in elke richting te zien.</source>
        <translation>No puzzle grid found in the picture: no grid of 4 to 15 cells each way can be seen.</translation>
    </message>
    <message>
        <source>De afbeelding kon niet gelezen worden.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>de afbeelding is verkleind van %1 x %2 naar %3 x %4 beeldpunten</source>
        <translation>the picture was scaled down from %1 x %2 to %3 x %4 pixels</translation>
    </message>
    <message>
        <source>%1: is geen afbeelding die gelezen kan worden (PNG, JPEG, BMP of GIF)</source>
        <translation>%1: is not a picture that can be read (PNG, JPEG, BMP or GIF)</translation>
    </message>
    <message>
        <source>%1: is te groot (%2 x %3 beeldpunten); niet gelezen</source>
        <translation>%1: is too large (%2 x %3 pixels); not read</translation>
    </message>
    <message>
        <source>%1: de afbeelding kon niet gelezen worden (beschadigd of onvolledig)</source>
        <translation>%1: the picture could not be read (damaged or incomplete)</translation>
    </message>
    <message>
        <source>%1: is leeg</source>
        <translation>%1: is empty</translation>
    </message>
    <message>
        <source>%1: is groter dan %2 MB; niet gelezen</source>
        <translation>%1: is larger than %2 MB; not read</translation>
    </message>
    <message>
        <source>de afbeelding is beschadigd of onvolledig; gelezen wat er te lezen was</source>
        <translation>the picture is damaged or incomplete; read what could be read</translation>
    </message>
    <message>
        <source>geen indeling in groepen gevonden</source>
        <translation>no division into groups found</translation>
    </message>
    <message>
        <source>puzzel %1 (%5, %2 x %3) niet gevonden met %4 seeds: %6</source>
        <translation>puzzle %1 (%5, %2 x %3) not found with %4 seeds: %6</translation>
    </message>
    <message>
        <source>Het bestand %1 bestaat al.</source>
        <translation>The file %1 already exists.</translation>
    </message>
    <message>
        <source>Wilt u het vervangen?</source>
        <translation>Do you want to replace it?</translation>
    </message>
    <message>
        <source>Vervangen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>standaarduitvoer</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>gebruik: brokkel analyse [--max-time S] [--max-nodes N] PUZZEL

Zegt wat de maker van een puzzel moet weten van de gegeven cijfers. De
eerste regel is &quot;oplossingen: 0&quot;, &quot;oplossingen: 1&quot; of &quot;oplossingen: meer&quot;.

Met een oplossing volgt &quot;overbodig: &quot; met elk gegeven cijfer dat weg kan
terwijl de oplossing uniek blijft (&quot;rij R kolom K&quot;, gescheiden door &quot;; &quot;),
of &quot;overbodig: geen&quot;.

Met meer oplossingen volgen &quot;vast:&quot; en per rij de cijfers waarover elke
oplossing het eens is (gegeven cijfers ook; . waar ze verschillen), dan
twee oplossingen die verschillen, elk onder een regel &quot;oplossing:&quot;, en
&quot;voorstel: rij R kolom K = D&quot;: een extra gegeven cijfer uit een van de
oplossingen dat minder oplossingen overlaat, en precies een als een
enkel cijfer dat kan.

Zonder oplossing volgen de regels van brokkel solve die de verdachte
gegeven cijfers noemen. Rijen en kolommen tellen vanaf 1. Is het
zoekbudget op voordat de analyse af is, dan volgt alleen &quot;onbeslist&quot;.

</source>
        <translation>usage: brokkel analyse [--max-time S] [--max-nodes N] PUZZLE

Tells what the maker of a puzzle needs to know about the given digits.
The first line is &quot;solutions: 0&quot;, &quot;solutions: 1&quot; or &quot;solutions: more&quot;.

With one solution &quot;redundant: &quot; follows with every given digit that can go
while the solution stays unique (&quot;row R column C&quot;, separated by &quot;; &quot;),
or &quot;redundant: none&quot;.

With more solutions &quot;agreed:&quot; follows with, per row, the digits every
solution agrees on (given digits too; . where they differ), then two
solutions that differ, each under a line &quot;solution:&quot;, and
&quot;proposal: row R column C = D&quot;: an extra given digit from one of the
solutions that leaves fewer solutions, and exactly one when a single
digit can.

Without a solution the lines of brokkel solve follow that name the
suspect given digits. Rows and columns count from 1. When the search
budget runs out before the analysis is done, only &quot;undecided&quot; follows.

</translation>
    </message>
    <message>
        <source>
Afsluitstatus: 0 geschreven; 1 als de puzzel geen of meer dan een
oplossing heeft; 3 als het zoekbudget op was; 2 bij een fout in de
aanroep of in een bestand.
</source>
        <translation>
Exit status: 0 written; 1 when the puzzle has no or more than one
solution; 3 when the search budget ran out; 2 for an error in the
call or in a file.
</translation>
    </message>
    <message>
        <source>  --max-time S   zoekbudget in seconden voor de hele opdracht, alle
                 zoekstappen samen (standaard %1; een breuk mag, zoals 0.5)
  --max-nodes N  zoekbudget in zoekknopen voor de hele opdracht (standaard
                 geen grens); geeft op elke machine dezelfde uitkomst
</source>
        <translation>  --max-time S   search budget in seconds for the whole command, all
                 searches together (default %1; a fraction is allowed,
                 such as 0.5)
  --max-nodes N  search budget in search nodes for the whole command
                 (default no limit); gives the same outcome on every machine
</translation>
    </message>
    <message>
        <source>onbeslist: het zoekbudget was op na %1</source>
        <translation>undecided: the search budget ran out after %1</translation>
    </message>
    <message>
        <source>het hulpprogramma %1 voor scan en boekje ontbreekt of kan niet starten; installeer brokkel-helper opnieuw</source>
        <translation>the helper program %1 for scan and boekje is missing or cannot start; reinstall brokkel-helper</translation>
    </message>
    <message>
        <source>gebruik: brokkel minimize [--symmetrisch] [--ook-onopgelost] [--max-time S]
                        [--max-nodes N] PUZZEL [UIT]

Schrijft de puzzel met een minimale set van zijn gegeven cijfers: de
oplossing blijft uniek en er kan geen gegeven cijfer meer weg. Ze gaan
weg in leesvolgorde, en alleen zolang de hints de puzzel afmaken als ze
dat eerst deden; met --ook-onopgelost mogen ze daarbij vastlopen (een
melding zegt het dan). Met --symmetrisch gaan een cijfer en het cijfer
tegenover het midden (180 graden gedraaid) samen weg; een gegeven cijfer
zonder tegenhanger krijgt die eerst uit de oplossing, zodat de uitkomst
symmetrisch is (een melding zegt hoeveel). UIT krijgt de tekstvorm;
zonder UIT of met &quot;-&quot; gaat die naar de standaarduitvoer. UIT wordt in
zijn geheel vervangen of blijft zoals het was. Is het zoekbudget op
voordat de puzzel minimaal is, dan wordt niets geschreven.

</source>
        <translation>usage: brokkel minimize [--symmetrisch] [--ook-onopgelost] [--max-time S]
                        [--max-nodes N] PUZZLE [OUT]

Writes the puzzle with a minimal set of its given digits: the solution
stays unique and no given digit can go any more. They go in reading
order, and only while the hints finish the puzzle if they did at first;
with --ook-onopgelost the hints may get stuck on the way (a message then
says so). With --symmetrisch a digit and the digit opposite the centre
(turned 180 degrees) go together; a given digit without its counterpart
first gets it from the solution, so that the result is symmetric (a
message says how many). OUT gets the text form; without OUT or with
&quot;-&quot; it goes to standard output. OUT is replaced whole or stays as it
was. When the search budget runs out before the puzzle is minimal,
nothing is written.

</translation>
    </message>
    <message>
        <source>%1 uit de oplossing toegevoegd, zodat de gegeven cijfers symmetrisch zijn</source>
        <translation>%1 added from the solution, so that the given digits are symmetric</translation>
    </message>
    <message>
        <source>cijfer</source>
        <translation>digit</translation>
    </message>
    <message>
        <source>let op: de hints maken de puzzel niet meer af (niveau onopgelost)</source>
        <translation>note: the hints no longer finish the puzzle (level unsolved)</translation>
    </message>
    <message>
        <source>let op: de hints maken de puzzel ook met alle gegeven cijfers niet af (niveau onopgelost)</source>
        <translation>note: the hints do not finish the puzzle even with all its given digits (level unsolved)</translation>
    </message>
    <message>
        <source>cel</source>
        <translation>cell</translation>
    </message>
    <message>
        <source>cellen</source>
        <translation>cells</translation>
    </message>
    <message>
        <source>Vul elke groep van n vakjes met de cijfers 1 tot en met n; aangrenzende vakjes, ook schuin, hebben nooit hetzelfde cijfer.</source>
        <translation>Fill each group of n cells with the digits 1 to n; neighbouring cells, diagonally too, never hold the same digit.</translation>
    </message>
    <message>
        <source>%1 en %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>groep van %1: %2</source>
        <translation>group of %1: %2</translation>
    </message>
    <message>
        <source>hint: hier een %1</source>
        <translation>hint: a %1 here</translation>
    </message>
    <message>
        <source>hint houdt %1</source>
        <translation>hint keeps %1</translation>
    </message>
    <message>
        <source>hint schrapt %1</source>
        <translation>hint strikes %1</translation>
    </message>
    <message>
        <source>oplossing %1</source>
        <translation>solution %1</translation>
    </message>
    <message>
        <source>in elke oplossing %1</source>
        <translation>%1 in every solution</translation>
    </message>
    <message>
        <source>tweede oplossing %1</source>
        <translation>second solution %1</translation>
    </message>
    <message>
        <source>voorgesteld gegeven %1</source>
        <translation>proposed given %1</translation>
    </message>
    <message>
        <source>overbodig gegeven</source>
        <translation>given not needed</translation>
    </message>
    <message>
        <source>rode cirkel</source>
        <translation>red circle</translation>
    </message>
    <message>
        <source>niet opgeslagen</source>
        <translation>not saved</translation>
    </message>
    <message>
        <source>stand %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>opgelost</source>
        <translation>solved</translation>
    </message>
    <message>
        <source>%1 kolommen, %2 rijen</source>
        <translation>%1 columns, %2 rows</translation>
    </message>
    <message>
        <source>Waar ben ik</source>
        <translation>Where am I</translation>
    </message>
    <message>
        <source>titel, stand, bordgrootte en melding voorlezen</source>
        <translation>read out the title, mode, board size and message</translation>
    </message>
    <message>
        <source>%1 uit bestanden</source>
        <translation>%1 from files</translation>
    </message>
    <message>
        <source>groep van %1</source>
        <translation>group of %1</translation>
    </message>
    <message>
        <source>boekje afgedrukt: %1 op %2</source>
        <translation>booklet printed: %1 on %2</translation>
    </message>
    <message>
        <source>bladzijde</source>
        <translation>page</translation>
    </message>
    <message>
        <source>bladzijden</source>
        <translation>pages</translation>
    </message>
    <message>
        <source>groep</source>
        <translation>group</translation>
    </message>
    <message>
        <source>makkelijk, gemiddeld, moeilijk of &quot;zeer moeilijk&quot; (of easy, medium, hard, &quot;very hard&quot;), of een reeks van laag naar hoog als makkelijk-moeilijk</source>
        <translation>easy, medium, hard or &quot;very hard&quot; (or makkelijk, gemiddeld, moeilijk, &quot;zeer moeilijk&quot;), or a range from low to high such as easy-hard</translation>
    </message>
    <message>
        <source>--level vraagt makkelijk, gemiddeld, moeilijk of &quot;zeer moeilijk&quot; (of easy, medium, hard, &quot;very hard&quot;)</source>
        <translation>--level needs easy, medium, hard or &quot;very hard&quot; (or makkelijk, gemiddeld, moeilijk, &quot;zeer moeilijk&quot;)</translation>
    </message>
    <message>
        <source>--needs vraagt een techniek: &quot;rode opties&quot;, &quot;overbodige opties&quot;, &quot;gesloten groepje&quot; of &quot;tegenspraak&quot; (of &quot;red options&quot;, &quot;redundant options&quot;, &quot;closed set&quot;, &quot;contradiction&quot;)</source>
        <translation>--needs needs a technique: &quot;red options&quot;, &quot;redundant options&quot;, &quot;closed set&quot; or &quot;contradiction&quot; (or &quot;rode opties&quot;, &quot;overbodige opties&quot;, &quot;gesloten groepje&quot;, &quot;tegenspraak&quot;)</translation>
    </message>
    <message>
        <source>geen puzzel van dat niveau in %1</source>
        <translation>no puzzle of that level in %1</translation>
    </message>
    <message>
        <source>poging</source>
        <translation>attempt</translation>
    </message>
    <message>
        <source>pogingen</source>
        <translation>attempts</translation>
    </message>
    <message>
        <source>verwacht %2 in deze regel van de %3, gevonden %1</source>
        <translation>expected %2 in this line of the %3, found %1</translation>
    </message>
    <message>
        <source>waarde</source>
        <translation>value</translation>
    </message>
    <message>
        <source>waarden</source>
        <translation>values</translation>
    </message>
    <message>
        <source>grootte</source>
        <translation>size</translation>
    </message>
    <message>
        <source>gem. µs</source>
        <translation>mean µs</translation>
    </message>
    <message>
        <source>slechtst µs</source>
        <translation>worst µs</translation>
    </message>
    <message>
        <source>puzzels/s</source>
        <translation>puzzles/s</translation>
    </message>
    <message>
        <source>knopen</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>Puzzel is opgelost. Gefeliciteerd ! (1 hints)</source>
        <translation>Puzzle solved. Congratulations ! (1 hint)</translation>
    </message>
    <message>
        <source>oranje: dit cijfer kan weg, de oplossing blijft uniek</source>
        <translation>orange: this digit can go, the solution stays unique</translation>
    </message>
    <message>
        <source>%1 weggehaald; de oplossing blijft uniek</source>
        <translation>%1 removed; the solution stays unique</translation>
    </message>
    <message>
        <source>; %1 uit de oplossing toegevoegd voor de symmetrie</source>
        <translation>; %1 added from the solution for symmetry</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>Grootste groep:</source>
        <translation>Largest group:</translation>
    </message>
    <message>
        <source>grote groepen (tot 9 cellen)</source>
        <translation>large groups (up to 9 cells)</translation>
    </message>
    <message>
        <source>groepen van zes tot negen cellen en cijfers tot 9 toestaan</source>
        <translation>allow groups of six to nine cells and digits up to 9</translation>
    </message>
    <message>
        <source>grote groepen blijven aan: deze puzzel heeft een groep van %1 cellen</source>
        <translation>large groups stay on: this puzzle has a group of %1 cells</translation>
    </message>
    <message>
        <source>(grote groepen aangezet: deze puzzel heeft groepen van meer dan 5 cellen)</source>
        <translation>(large groups turned on: this puzzle has groups of more than 5 cells)</translation>
    </message>
    <message>
        <source>fout: groep &gt; 9</source>
        <translation>error: group &gt; 9</translation>
    </message>
    <message>
        <source>gebruik: brokkel boekje [--aantal N] [--niveau NIVEAU] [--breedte B]
                        [--hoogte H] [--grootste-groep G] [--seed S]
                        [--per-pagina P] [--titel TITEL] [PUZZEL...] UIT.pdf

Maakt een boekje om op papier te puzzelen: een PDF-bestand op A4 met de
puzzels groot en leeg, elk met zijn nummer en niveau (&quot;3 · gemiddeld&quot;), de
titel en een regel met de spelregels boven de eerste pagina, achterin de
oplossingen, kleiner en 12 op een pagina, de gegeven cijfers vet, en elke
pagina genummerd. Er is geen scherm voor nodig.

Zonder PUZZEL maakt het nieuwe puzzels met precies een oplossing, zoals
brokkel generate. Dezelfde opties en seed geven hetzelfde boekje.

  --aantal N              hoeveel puzzels, 1..100 (standaard 10)
  --niveau NIVEAU         makkelijk, gemiddeld (standaard), moeilijk of
                          &quot;zeer moeilijk&quot;; of een reeks van laag naar hoog
                          met - of .. tussen twee niveaus:
                          makkelijk-moeilijk, &quot;gemiddeld..zeer moeilijk&quot;
                          (aanhalingstekens om een naam met een spatie); de
                          puzzels lopen dan op, elk niveau een gelijk deel
                          (de niveaus mogen ook in het Engels: easy, medium,
                          hard, &quot;very hard&quot;)
  --breedte B, --hoogte H elk 4..15 (standaard 9 x 9)
  --grootste-groep G      de grootste groep, 5..9 velden (standaard 5)
  --seed S                de seed (standaard: van de klok; wordt getoond)
  --per-pagina P          1, 2, 4 of 6 puzzels op een pagina (standaard 4)
  --titel TITEL           de titel boven de eerste pagina (standaard geen)

Met PUZZELs (tekstvorm, puzzelbestanden van het venster of links van de
webspeler, met groepen van 1..9 velden) komen die puzzels in het boekje,
in hun volgorde, met het niveau van de hintknop; dan gelden alleen
--per-pagina en --titel. Een puzzel zonder precies een oplossing wordt
geweigerd.

Het laatste argument is het PDF-bestand; zijn naam eindigt op .pdf. Het
wordt in zijn geheel geschreven of blijft zoals het was; een map, pipe,
apparaat of socket wordt geweigerd.

Afsluitstatus: 0 geschreven; 1 de puzzels konden niet gemaakt worden (een
niveau dat op dit formaat niet te vinden is); 2 een fout in de aanroep, in
een puzzel of bij het schrijven.
</source>
        <translation>usage: brokkel boekje [--aantal N] [--niveau LEVEL] [--breedte W]
                      [--hoogte H] [--grootste-groep G] [--seed S]
                      [--per-pagina P] [--titel TITLE] [PUZZLE...] OUT.pdf

Makes a booklet for puzzling on paper: a PDF file on A4 with the puzzles
large and empty, each with its number and level (&quot;3 · medium&quot;), the
title and one line of the rules above the first page, the solutions at
the back, smaller and 12 to a page, the given digits bold, and every page
numbered. No screen is needed.

Without PUZZLE it makes new puzzles with exactly one solution, as
brokkel generate does. The same options and seed give the same booklet.

  --aantal N              how many puzzles, 1..100 (default 10)
  --niveau LEVEL          easy, medium (default), hard or &quot;very hard&quot;; or
                          a range from low to high with - or .. between two
                          levels: easy-hard, &quot;medium..very hard&quot; (quotes
                          around a name with a space); the puzzles then
                          rise, each level an equal share (the levels may
                          also be named in Dutch: makkelijk, gemiddeld,
                          moeilijk, &quot;zeer moeilijk&quot;)
  --breedte W, --hoogte H each 4..15 (default 9 x 9)
  --grootste-groep G      the largest group, 5..9 cells (default 5)
  --seed S                the seed (default: from the clock; it is shown)
  --per-pagina P          1, 2, 4 or 6 puzzles to a page (default 4)
  --titel TITLE           the title above the first page (default none)

With PUZZLEs (text form, puzzle files of the window or links of the web
player, with groups of 1..9 cells) those puzzles go into the booklet, in
their order, with the level of the hint button; then only --per-pagina
and --titel apply. A puzzle without exactly one solution is refused.

The last argument is the PDF file; its name ends in .pdf. It is written
whole or stays as it was; a folder, pipe, device or socket is refused.

Exit status: 0 written; 1 the puzzles could not be made (a level that
cannot be found at this size); 2 an error in the call, in a puzzle or
while writing.
</translation>
    </message>
    <message>
        <source>--aantal, --niveau, --breedte, --hoogte, --grootste-groep en --seed horen bij nieuwe puzzels, niet bij PUZZELs</source>
        <translation>--aantal, --niveau, --breedte, --hoogte, --grootste-groep and --seed belong to new puzzles, not to PUZZLEs</translation>
    </message>
    <message>
        <source>gebruik: brokkel convert IN UIT

Zet een puzzel om tussen de tekstvorm en de puzzelbestanden van het
venster; de naam van IN zegt wat het is (&quot;brox_&quot; of &quot;brok_&quot; vooraan:
een puzzelbestand). Een puzzelbestand wordt tekstvorm (gegeven cijfers en
groepen; UIT &quot;-&quot; is de standaarduitvoer). De tekstvorm wordt een
puzzelbestand in cijfermodus, waarvan de naam &quot;brox_&quot; vooraan krijgt als
dat ontbreekt; het venster moet de puzzel kunnen bevatten (4..15 cellen in
elke richting, aaneenhangende groepen van 1..9 cellen, hoogstens 100
groepen).

UIT wordt in zijn geheel vervangen of blijft zoals het was; de melding
noemt de gekozen naam, bij een schrijffout met de reden, zoals
&quot;schrijffout: schijf vol&quot;. Geweigerd worden: een IN of UIT dat geen
gewoon bestand is (een pipe, apparaat of socket), een UIT dat hetzelfde
bestand is als IN (ook via een koppeling), een map of een naam die op &quot;/&quot;
eindigt, en &quot;-&quot; voor een puzzelbestand.

IN mag ook een link van de webspeler zijn; dan zegt de naam van UIT wat
het wordt: met &quot;brox_&quot; of &quot;brok_&quot; vooraan een puzzelbestand, anders de
tekstvorm.

Afsluitstatus: 0 omgezet; 2 bij een fout in de aanroep of in een bestand.
</source>
        <translation>usage: brokkel convert IN OUT

Converts a puzzle between the text form and the puzzle files of the
window; the name of IN says what it is (&quot;brox_&quot; or &quot;brok_&quot; in front: a
puzzle file). A puzzle file becomes text form (given digits and groups;
OUT &quot;-&quot; is standard output). The text form becomes a puzzle file in
digits mode, whose name gets &quot;brox_&quot; in front when it lacks it; the
window must be able to hold the puzzle (4..15 cells each way, connected
groups of 1..9 cells, at most 100 groups).

OUT is replaced whole or stays as it was; the message names the name
chosen, and for a write error the reason, such as &quot;write error: disk
full&quot;. Refused are: an IN or OUT that is not a regular file (a pipe,
device or socket), an OUT that is the same file as IN (through a link
too), a folder or a name ending in &quot;/&quot;, and &quot;-&quot; for a puzzle file.

IN may also be a link of the web player; then the name of OUT says what
it becomes: with &quot;brox_&quot; or &quot;brok_&quot; in front a puzzle file, otherwise the
text form.

Exit status: 0 converted; 2 for an error in the call or in a file.
 {4..15 ?} {1..9 ?} {100
?} {0 ?} {2 ?}</translation>
    </message>
    <message>
        <source>gebruik: brokkel generate [--width B] [--height H] [--seed S]
                          [--level NIVEAU] [--needs TECHNIEK] [--symmetrisch]
                          [--grootste-groep G] [--text] [-o BESTAND]

Maakt een nieuwe puzzel voor het venster met precies een oplossing en een
minimale set gegeven cijfers (er kan er geen weg): willekeurige groepen
van 1..5 velden (1..G met --grootste-groep), hoogstens 100. Dezelfde
opties en seed geven dezelfde puzzel.

  --width B, --height H  breedte en hoogte, elk 4..15 (standaard 9 x 9)
  --seed S               de seed (standaard: van de klok; wordt getoond)
  --grootste-groep G     de grootste groep, 5..9 velden (standaard 5);
                         boven 5 voor het venster met grote groepen
  --level makkelijk      enkele optie en enige veld zijn genoeg
  --level gemiddeld      rode opties of overbodige opties zijn nodig
  --level moeilijk       een gesloten groepje is nodig
  --level &quot;zeer moeilijk&quot; een tegenspraak is nodig (niet op 4 x 4: daar komt
                         zo&apos;n puzzel bijna nooit voor)
                         (met een niveau zijn de gegeven cijfers minimaal
                         voor dat niveau: er kan er geen weg zonder het
                         niveau te verlaten; de oude woorden 12, 34 en more
                         werken nog: more vraagt meer dan de eerste vier
                         technieken)
  --needs TECHNIEK       de puzzel moet deze techniek van de hints vragen:
                         &quot;rode opties&quot;, &quot;overbodige opties&quot;,
                         &quot;gesloten groepje&quot; of &quot;tegenspraak&quot; (ook &quot;enkele
                         optie&quot; en &quot;enige veld&quot;); niet boven het niveau:
                         makkelijk hoogstens enige veld, gemiddeld
                         hoogstens overbodige opties, moeilijk hoogstens
                         een gesloten groepje
                         Niveaus en technieken mogen ook in het Engels:
                         easy, medium, hard, &quot;very hard&quot;; &quot;red options&quot;,
                         &quot;redundant options&quot;, &quot;closed set&quot;,
                         &quot;contradiction&quot;, &quot;single option&quot;, &quot;only cell&quot;
  --symmetrisch          de gegeven cijfers staan symmetrisch (180 graden
                         gedraaid); ze gaan in paren weg, zodat geen paar
                         meer weg kan
  --text                 schrijf de tekstvorm (met de oplossing) in plaats
                         van een puzzelbestand; zonder -o naar de uitvoer
  -o BESTAND             waarheen; de naam van een puzzelbestand krijgt
                         &quot;brox_&quot; ervoor (standaard brox_&lt;B&gt;x&lt;H&gt;_&lt;seed&gt;);
                         een map, pipe, apparaat of socket wordt geweigerd

Het bestand wordt in zijn geheel geschreven of blijft zoals het was. Lukt
dat niet, dan zegt de melding waarom (&quot;schrijffout: schijf vol&quot;) en noemt
ze de seed, zodat dezelfde puzzel opnieuw te maken is.
</source>
        <translation>usage: brokkel generate [--width W] [--height H] [--seed S]
                        [--level LEVEL] [--needs TECHNIQUE] [--symmetrisch]
                        [--grootste-groep G] [--text] [-o FILE]

Makes a new puzzle for the window with exactly one solution and a minimal
set of given digits (none can go): random groups of 1..5 cells (1..G with
--grootste-groep), at most 100. The same options and seed give the same
puzzle.

  --width W, --height H  width and height, each 4..15 (default 9 x 9)
  --seed S               the seed (default: from the clock; it is shown)
  --grootste-groep G     the largest group, 5..9 cells (default 5); above 5
                         for the window with large groups
  --level easy           single option and only cell are enough
  --level medium         red options or redundant options are needed
  --level hard           a closed set is needed
  --level &quot;very hard&quot;    a contradiction is needed (not on 4 x 4: such a
                         puzzle hardly ever occurs there)
                         (with a level the given digits are minimal for
                         that level: none can go without leaving the
                         level; the old words 12, 34 and more still work:
                         more asks for more than the first four
                         techniques)
  --needs TECHNIQUE      the puzzle must need this technique of the hints:
                         &quot;red options&quot;, &quot;redundant options&quot;, &quot;closed
                         set&quot; or &quot;contradiction&quot; (also &quot;single option&quot;
                         and &quot;only cell&quot;); not above the level: easy at
                         most only cell, medium at most redundant options,
                         hard at most a closed set
                         The levels and techniques may also be named in
                         Dutch: makkelijk, gemiddeld, moeilijk, &quot;zeer
                         moeilijk&quot;; &quot;rode opties&quot;, &quot;overbodige opties&quot;,
                         &quot;gesloten groepje&quot;, &quot;tegenspraak&quot;, &quot;enkele
                         optie&quot;, &quot;enige veld&quot;
  --symmetrisch          the given digits stand symmetrically (turned 180
                         degrees); they go in pairs, so that no pair can
                         go any more
  --text                 write the text form (with the solution) instead
                         of a puzzle file; without -o to the output
  -o FILE                where to; the name of a puzzle file gets &quot;brox_&quot;
                         in front (default brox_&lt;W&gt;x&lt;H&gt;_&lt;seed&gt;); a folder,
                         pipe, device or socket is refused

The file is written whole or stays as it was. When that fails, the
message says why (&quot;write error: disk full&quot;) and names the seed, so that
the same puzzle can be made again.
</translation>
    </message>
    <message>
        <source>gebruik: brokkel grade BESTAND...

Beoordeelt elke puzzel met de zes technieken van de hintknop, toegepast
zoals de knop ze toepast: steeds de eerste techniek die iets vindt, in
de volgorde %1.
Geeft het niveau, de moeilijkste techniek die nodig is en hoe vaak elke
techniek gebruikt werd, of na hoeveel stappen de technieken vastlopen.
De grenzen van het venster gelden (4..15 velden in elke richting,
groepen van 1..9 velden, hoogstens 100 groepen). Alleen gewone
bestanden worden gelezen: een pipe, apparaat of socket wordt meteen
geweigerd.

Niveaus: makkelijk (technieken 1-2), gemiddeld (3-4), moeilijk (5),
zeer moeilijk (6).

Afsluitcode: 0 als elke puzzel beoordeeld is, 1 als dat voor een puzzel
niet kon (buiten de grenzen van het venster, of tegenstrijdig), 2 bij een
fout in de opdracht of een bestand.
</source>
        <translation>usage: brokkel grade FILE...

Grades every puzzle with the six techniques of the hint button, applied
as the button applies them: always the first technique that finds
something, in the order %1.
Gives the level, the hardest technique needed and how often each
technique was used, or after how many steps the techniques get stuck.
The limits of the window apply (4..15 cells each way, groups of 1..9
cells, at most 100 groups). Only regular files are read: a pipe, device
or socket is refused at once.

Levels: easy (techniques 1-2), medium (3-4), hard (5), very hard (6).

Exit code: 0 when every puzzle was graded, 1 when that was not possible
for a puzzle (outside the limits of the window, or contradictory), 2 for
an error in the command or a file.
 {1.?} {4..15 ?} {1..9 ?} {100 ?} {1-2)?} {3-4)?} {5)?} {6)?} {0 ?} {1 ?} {2 ?}</translation>
    </message>
    <message>
        <source>de grootste groep moet %1..%2 cellen hebben</source>
        <translation>the largest group must have %1..%2 cells</translation>
    </message>
</context>
</TS>

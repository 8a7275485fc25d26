<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>tork::Analysis</name>
    <message>
        <source>&quot;%1&quot; must be an array of %2 numbers.</source>
        <translation>„%1“ muss eine Liste von %2 Zahlen sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 entries; it must hold %3 numbers.</source>
        <translation>„%1“ enthält %2 Einträge; es müssen %3 Zahlen sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; entry %2 is not a number.</source>
        <translation>„%1“, Eintrag %2, ist keine Zahl.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number.</source>
        <translation>„%1“ muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2; a date is a day count from 1 (31 December 1899) to below %3 (the end of 9999).</source>
        <translation>„%1“ ist %2; ein Datum ist eine Tageszahl von 1 (31. Dezember 1899) bis unter %3 (Ende des Jahres 9999).</translation>
    </message>
    <message>
        <source>&quot;birthDate&quot; (%1) lies after &quot;measuredAt&quot; (%2).</source>
        <translation>„birthDate“ (%1) liegt nach „measuredAt“ (%2).</translation>
    </message>
    <message>
        <source>The input is not valid JSON: %1 at character %2.</source>
        <translation>Die Eingabe ist kein gültiges JSON: %1 bei Zeichen %2.</translation>
    </message>
    <message>
        <source>The input must be one JSON object describing a measurement.</source>
        <translation>Die Eingabe muss ein einziges JSON-Objekt sein, das eine Messung beschreibt.</translation>
    </message>
    <message>
        <source>&quot;values&quot; is missing.</source>
        <translation>„values“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;isMale&quot; is missing.</source>
        <translation>„isMale“ fehlt.</translation>
    </message>
    <message>
        <source>&quot;isMale&quot; must be true or false.</source>
        <translation>„isMale“ muss true oder false sein.</translation>
    </message>
    <message>
        <source>The measurement is unfinished: ME%1 is %2, and every value must be above 0.</source>
        <translation>Die Messung ist unvollständig: ME%1 ist %2, und jeder Wert muss über 0 liegen.</translation>
    </message>
</context>
<context>
    <name>tork::App</name>
    <message>
        <source>Copyright (C) %1. All rights reserved.</source>
        <translation>Copyright (C) %1. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be started.</source>
        <translation>Das Programm „%1“ kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be found.</source>
        <translation>Das Programm „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be found; it opens &quot;%2&quot; with the desktop&apos;s program for it (Debian package xdg-utils).</source>
        <translation>Das Programm „%1“ wurde nicht gefunden; es öffnet „%2“ mit dem Programm, das der Desktop dafür vorsieht (Debian-Paket xdg-utils).</translation>
    </message>
    <message>
        <source>No web browser is installed to open &quot;%1&quot;.</source>
        <translation>Es ist kein Webbrowser installiert, der „%1“ öffnen kann.</translation>
    </message>
    <message>
        <source>No program is installed that opens &quot;%1&quot;.</source>
        <translation>Es ist kein Programm installiert, das „%1“ öffnet.</translation>
    </message>
    <message>
        <source>the compensation factor of %1 is %2; factors run above 0 and up to %3</source>
        <translation>der Ausgleichsfaktor von %1 ist %2; Faktoren liegen über 0 und bis %3</translation>
    </message>
    <message>
        <source>The program folder %1 can be read by other accounts of this computer (mode %2): the patient records in it are not private. &quot;chmod 700 %1&quot; makes it so.</source>
        <translation>Der Programmordner %1 ist für andere Konten dieses Rechners lesbar (Modus %2): Die Patientendaten darin sind nicht privat. „chmod 700 %1“ macht ihn privat.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; the program writes no file through a link. Remove the link or choose another name.</source>
        <translation>%1 ist eine symbolische Verknüpfung; das Programm schreibt keine Datei über eine Verknüpfung. Entfernen Sie die Verknüpfung oder wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be created.</source>
        <translation>Der Programmordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be created.</source>
        <translation>Der Bilderordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is a file, not a program folder.</source>
        <translation>%1 ist eine Datei, kein Programmordner.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be read (no access).</source>
        <translation>Der Programmordner %1 kann nicht gelesen werden (kein Zugriff).</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Line %1 of the settings file %2 is not valid; the settings from line %1 on were not loaded.</source>
        <translation>Zeile %1 der Einstellungsdatei %2 ist ungültig; die Einstellungen ab Zeile %1 wurden nicht geladen.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (is the disk full?): %2</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden (ist der Datenträger voll?): %2</translation>
    </message>
    <message>
        <source>There is no settings line %1 (lines run from 1 to 78).</source>
        <translation>Es gibt keine Einstellungszeile %1 (die Zeilen reichen von 1 bis 78).</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes 1 or 0.</source>
        <translation>Zeile %1 (%2) nimmt 1 oder 0.</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes a count of 2000 or more.</source>
        <translation>Zeile %1 (%2) nimmt einen Zählwert von 2000 oder mehr.</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes a whole number, not &quot;%3&quot;.</source>
        <translation>Zeile %1 (%2) nimmt eine ganze Zahl, nicht „%3“.</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes milliseconds from 0 to %3, not &quot;%4&quot;.</source>
        <translation>Zeile %1 (%2) nimmt Millisekunden von 0 bis %3, nicht „%4“.</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes a number, not &quot;%3&quot;.</source>
        <translation>Zeile %1 (%2) nimmt eine Zahl, nicht „%3“.</translation>
    </message>
    <message>
        <source>Line %1 (%2) cannot be blank: the program would read &quot;%3&quot; instead.</source>
        <translation>Zeile %1 (%2) darf nicht leer sein: Das Programm läse sonst „%3“.</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes %3, not &quot;%4&quot;.</source>
        <translation>Zeile %1 (%2) nimmt %3, nicht „%4“.</translation>
    </message>
    <message>
        <source>The settings file %1 is being changed by another program; try again.</source>
        <translation>Die Einstellungsdatei %1 wird gerade von einem anderen Programm geändert; versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be changed: its folder cannot be written.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geändert werden: Ihr Ordner ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be locked for a change.</source>
        <translation>Die Einstellungsdatei %1 kann für eine Änderung nicht gesperrt werden.</translation>
    </message>
</context>
<context>
    <name>tork::ApplicationsTab</name>
    <message>
        <source>None of your own protocols fits this measurement. Your own protocols, with the conditions that bring them up here, are made in &quot;Therapy Setup&quot;.</source>
        <translation>Keines Ihrer eigenen Protokolle passt zu dieser Messung. Eigene Protokolle und die Bedingungen, unter denen sie hier erscheinen, legen Sie unter „Therapie einrichten“ an.</translation>
    </message>
    <message>
        <source>Analysis List</source>
        <translation>Analyseliste</translation>
    </message>
    <message>
        <source>Detailed Explanation</source>
        <translation>Ausführliche Erläuterung</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
</context>
<context>
    <name>tork::CalibrationGraph</name>
    <message>
        <source>Deviation from 200 uA over 1.5 s</source>
        <translation>Abweichung von 200 uA über 1,5 s</translation>
    </message>
    <message>
        <source>0 Sec</source>
        <translation>0 s</translation>
    </message>
</context>
<context>
    <name>tork::CalibrationRun</name>
    <message>
        <source>The last calibration, on %1 at %2, failed. Check the cotton&apos;s moisture and the salt water, then calibrate again.</source>
        <translation>Die letzte Kalibrierung am %1 um %2 ist fehlgeschlagen. Prüfen Sie die Feuchte der Watte und das Salzwasser und kalibrieren Sie erneut.</translation>
    </message>
    <message>
        <source>Please touch the cotton end of the probe with the metal end of the clamp. The system will automatically start calibration.</source>
        <translation>Berühren Sie das Wattende der Sonde mit dem Metallende der Klemme. Die Kalibrierung beginnt selbsttätig.</translation>
    </message>
    <message>
        <source>Please touch the Electrode on Channel 1 with the metal end of the clamp. The system will automatically start calibration.</source>
        <translation>Berühren Sie die Elektrode an Kanal 1 mit dem Metallende der Klemme. Die Kalibrierung beginnt selbsttätig.</translation>
    </message>
    <message>
        <source>Do not move until calibration is completed!</source>
        <translation>Bis zum Ende der Kalibrierung nicht bewegen!</translation>
    </message>
    <message>
        <source>Calibration failure</source>
        <translation>Kalibrierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Calibration error! Please try again.</source>
        <translation>Kalibrierfehler! Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Calibration completed! Remove the probe/electrode now.</source>
        <translation>Kalibrierung abgeschlossen! Nehmen Sie jetzt Sonde bzw. Elektrode ab.</translation>
    </message>
    <message>
        <source>Low electric conductivity. Please check: 1.NIC Cotton installation and moisture, and 2.salt water density.</source>
        <translation>Geringe elektrische Leitfähigkeit. Bitte prüfen: 1. Sitz und Feuchte der NIC-Watte, 2. Salzgehalt des Wassers.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> Sec</source>
        <translation> s</translation>
    </message>
</context>
<context>
    <name>tork::ChartView</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>tork::Charts</name>
    <message>
        <source>Tri.Yin-LH</source>
        <translation>3E-Yin-LH</translation>
    </message>
    <message>
        <source>Tri.Yang-LH</source>
        <translation>3E-Yang-LH</translation>
    </message>
    <message>
        <source>Tri.Yin-RH</source>
        <translation>3E-Yin-RH</translation>
    </message>
    <message>
        <source>Tri.Yang-RH</source>
        <translation>3E-Yang-RH</translation>
    </message>
    <message>
        <source>Tri.Yin-LF</source>
        <translation>3E-Yin-LF</translation>
    </message>
    <message>
        <source>Tri.Yang-LF</source>
        <translation>3E-Yang-LF</translation>
    </message>
    <message>
        <source>Tri.Yin-RF</source>
        <translation>3E-Yin-RF</translation>
    </message>
    <message>
        <source>Tri.Yang-RF</source>
        <translation>3E-Yang-RF</translation>
    </message>
    <message>
        <source>Avg: %1</source>
        <translation>Mittel: %1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>Mittelwert: %1</translation>
    </message>
    <message>
        <source>Max: </source>
        <translation>Max.: </translation>
    </message>
    <message>
        <source>Hi: </source>
        <translation>Hoch: </translation>
    </message>
    <message>
        <source>Min: </source>
        <translation>Min.: </translation>
    </message>
    <message>
        <source>Low: </source>
        <translation>Niedrig: </translation>
    </message>
    <message>
        <source>Value: %1</source>
        <translation>Wert: %1</translation>
    </message>
    <message>
        <source>Autonomic Nervous System Analysis</source>
        <translation>Analyse des vegetativen Nervensystems</translation>
    </message>
    <message>
        <source>Yin-Zang</source>
        <translation>Yin-Zang</translation>
    </message>
    <message>
        <source>Left Side</source>
        <translation>Linke Seite</translation>
    </message>
    <message>
        <source>Yang-Fu</source>
        <translation>Yang-Fu</translation>
    </message>
    <message>
        <source>Right Side</source>
        <translation>Rechte Seite</translation>
    </message>
    <message>
        <source>Yin-Yang Balance Analysis – Chart A</source>
        <translation>Analyse des Yin-Yang-Gleichgewichts – Diagramm A</translation>
    </message>
    <message>
        <source>Qi-Blood Balance Analysis – Chart A</source>
        <translation>Analyse des Qi-Blut-Gleichgewichts – Diagramm A</translation>
    </message>
    <message>
        <source>-Down-</source>
        <translation>-Unten-</translation>
    </message>
    <message>
        <source>-Up-</source>
        <translation>-Oben-</translation>
    </message>
    <message>
        <source>-L-</source>
        <translation>-L-</translation>
    </message>
    <message>
        <source>-R-</source>
        <translation>-R-</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>Yang</translation>
    </message>
    <message>
        <source>Body Energy</source>
        <translation>Körperenergie</translation>
    </message>
    <message>
        <source>Auto.Nervous</source>
        <translation>Veg. Nerven</translation>
    </message>
    <message>
        <source>Up/Dn: </source>
        <translation>O/U: </translation>
    </message>
    <message>
        <source>Up/Dn : </source>
        <translation>O/U : </translation>
    </message>
    <message>
        <source>L/R: </source>
        <translation>L/R: </translation>
    </message>
    <message>
        <source>L/R : </source>
        <translation>L/R : </translation>
    </message>
    <message>
        <source>Yi/Ya: </source>
        <translation>Yi/Ya: </translation>
    </message>
    <message>
        <source>Yin/Yang : </source>
        <translation>Yin/Yang : </translation>
    </message>
    <message>
        <source>Energy: </source>
        <translation>Energie: </translation>
    </message>
    <message>
        <source>Energy : </source>
        <translation>Energie : </translation>
    </message>
    <message>
        <source>A.Nerv: </source>
        <translation>Veg.N.: </translation>
    </message>
    <message>
        <source>A.Nervous : </source>
        <translation>Veg. Nerven : </translation>
    </message>
    <message>
        <source>Diagram of Body Energy Balance</source>
        <translation>Diagramm des Körperenergie-Gleichgewichts</translation>
    </message>
    <message>
        <source>%1. Energy average %2 uA; highest %3, lowest %4; Integrated Index %5.</source>
        <translation>%1. Energiemittel %2 uA; höchster Wert %3, niedrigster %4; Gesamtindex %5.</translation>
    </message>
    <message>
        <source>E.C.I. Pie Diagram</source>
        <translation>E.C.I.-Kreisdiagramm</translation>
    </message>
    <message>
        <source>ANS Analysis</source>
        <translation>VNS-Analyse</translation>
    </message>
    <message>
        <source>Measurement Quality Diagram</source>
        <translation>Diagramm der Messqualität</translation>
    </message>
    <message>
        <source>Meridian Excess-Deficiency Analysis – Bar Diagram</source>
        <translation>Fülle-Leere-Analyse der Meridiane – Balkendiagramm</translation>
    </message>
    <message>
        <source>Meridian Excess-Deficiency Analysis – Slope Diagram</source>
        <translation>Fülle-Leere-Analyse der Meridiane – Kurvendiagramm</translation>
    </message>
    <message>
        <source>Ryodoraku Analysis Diagram</source>
        <translation>Ryodoraku-Analysediagramm</translation>
    </message>
    <message>
        <source>Yin-Yang Balance A</source>
        <translation>Yin-Yang-Gleichgewicht A</translation>
    </message>
    <message>
        <source>Yin-Yang Balance B</source>
        <translation>Yin-Yang-Gleichgewicht B</translation>
    </message>
    <message>
        <source>Yin-Yang Exc/Def A</source>
        <translation>Yin-Yang Fülle/Leere A</translation>
    </message>
    <message>
        <source>Yin-Yang Exc/Def B</source>
        <translation>Yin-Yang Fülle/Leere B</translation>
    </message>
    <message>
        <source>Qi-Blood Balance A</source>
        <translation>Qi-Blut-Gleichgewicht A</translation>
    </message>
    <message>
        <source>Qi-Blood Balance B</source>
        <translation>Qi-Blut-Gleichgewicht B</translation>
    </message>
    <message>
        <source>Qi-Blood Exc/Def A</source>
        <translation>Qi-Blut Fülle/Leere A</translation>
    </message>
    <message>
        <source>Qi-Blood Exc/Def B</source>
        <translation>Qi-Blut Fülle/Leere B</translation>
    </message>
    <message>
        <source>Five Elements – Yin-Zang + Yang-Fu</source>
        <translation>Fünf Elemente – Yin-Zang + Yang-Fu</translation>
    </message>
    <message>
        <source>Five Elements – Yin-Zang</source>
        <translation>Fünf Elemente – Yin-Zang</translation>
    </message>
    <message>
        <source>Five Elements – Yang-Fu</source>
        <translation>Fünf Elemente – Yang-Fu</translation>
    </message>
    <message>
        <source>Average body energy data varies with each individual patient.</source>
        <translation>Die mittlere Körperenergie ist von Patient zu Patient verschieden.</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu. The smaller the gap, the better.</source>
        <translation>Dieses Diagramm vergleicht das Qi-Blut-Gleichgewicht zwischen Yin-Zang und Yang-Fu. Je kleiner der Abstand, desto besser.</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu.</source>
        <translation>Dieses Diagramm vergleicht das Qi-Blut-Gleichgewicht zwischen Yin-Zang und Yang-Fu.</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance of the meridian energy between the right side and left side of the body. The smaller the gap, the better</source>
        <translation>Dieses Diagramm vergleicht das Qi-Blut-Gleichgewicht der Meridianenergie zwischen rechter und linker Körperseite. Je kleiner der Abstand, desto besser</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance of the meridian energy between the right side and left side of the body.</source>
        <translation>Dieses Diagramm vergleicht das Qi-Blut-Gleichgewicht der Meridianenergie zwischen rechter und linker Körperseite.</translation>
    </message>
    <message>
        <source>This graph compares the meridian energy of the Five Elements by Yin-Zang</source>
        <translation>Dieses Diagramm vergleicht die Meridianenergie der Fünf Elemente nach Yin-Zang</translation>
    </message>
    <message>
        <source>This graph compares the meridian energy of the Five Elements by Yang-Fu</source>
        <translation>Dieses Diagramm vergleicht die Meridianenergie der Fünf Elemente nach Yang-Fu</translation>
    </message>
    <message>
        <source>This graph compares the meridian energy of the Five Elements by Yin-Zang and Yang-Fu</source>
        <translation>Dieses Diagramm vergleicht die Meridianenergie der Fünf Elemente nach Yin-Zang und Yang-Fu</translation>
    </message>
    <message>
        <source>Analysis Chart of Meridian Time Cycle A</source>
        <translation>Analysediagramm Meridian-Tageszyklus A</translation>
    </message>
    <message>
        <source>Recall Analysis Data</source>
        <translation>Analysedaten abrufen</translation>
    </message>
    <message>
        <source>Composite Analysis</source>
        <translation>Gesamtanalyse</translation>
    </message>
    <message>
        <source>Meridian Analysis</source>
        <translation>Meridian-Analyse</translation>
    </message>
    <message>
        <source>Yin Yang Analysis</source>
        <translation>Yin-Yang-Analyse</translation>
    </message>
    <message>
        <source>Qi-Blood Analysis</source>
        <translation>Qi-Blut-Analyse</translation>
    </message>
    <message>
        <source>Five Elements Analysis</source>
        <translation>Fünf-Elemente-Analyse</translation>
    </message>
    <message>
        <source>Meridian Time Cycle</source>
        <translation>Meridian-Tageszyklus</translation>
    </message>
    <message>
        <source>1. Source data</source>
        <translation>1. Ausgangsdaten</translation>
    </message>
    <message>
        <source>2. Comparison data</source>
        <translation>2. Vergleichsdaten</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Tolerable</source>
        <translation>Vertretbar</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Int.Index</source>
        <translation>Ges.-Index</translation>
    </message>
    <message>
        <source>Integrated Index</source>
        <translation>Gesamtindex</translation>
    </message>
    <message>
        <source>Energetic Composite Index</source>
        <translation>Energetischer Gesamtindex</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>AVG.</source>
        <translation>MITTEL</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Meridian Time Cycle Analysis – Chart A</source>
        <translation>Analyse des Meridian-Tageszyklus – Diagramm A</translation>
    </message>
    <message>
        <source>Qi-Blood Excess/Deficiency Analysis – Chart A</source>
        <translation>Fülle-Leere-Analyse von Qi und Blut – Diagramm A</translation>
    </message>
    <message>
        <source>Yin-Yang Excess/Deficiency Analysis – Chart A</source>
        <translation>Fülle-Leere-Analyse von Yin und Yang – Diagramm A</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mo.Fire</source>
        <translation>Ks.Feuer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Mi.Fire</source>
        <translation>Mi.Feuer</translation>
    </message>
    <message>
        <source>Five Elements Analysis By Yin-Zang</source>
        <translation>Fünf-Elemente-Analyse nach Yin-Zang</translation>
    </message>
    <message>
        <source>Five Elements Analysis By Yang-Fu</source>
        <translation>Fünf-Elemente-Analyse nach Yang-Fu</translation>
    </message>
    <message>
        <source>Five Elements Analysis With Yin-Zang And Yang-Fu Integrated</source>
        <translation>Fünf-Elemente-Analyse, Yin-Zang und Yang-Fu zusammen</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Energy Average (uA), its normal band shaded</source>
        <translation>Energiemittel (uA), Normalbereich schattiert</translation>
    </message>
    <message>
        <source>Integrated Index (left scale)</source>
        <translation>Gesamtindex (linke Skala)</translation>
    </message>
    <message>
        <source>Meridians Index (right scale)</source>
        <translation>Meridian-Index (rechte Skala)</translation>
    </message>
    <message>
        <source>States (-3 to 3)</source>
        <translation>Zustände (-3 bis 3)</translation>
    </message>
    <message>
        <source>Body energy</source>
        <translation>Körperenergie</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Musculoskeletal</source>
        <translation>Bewegungsapparat</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>Stoffwechsel</translation>
    </message>
    <message>
        <source>Autonomic</source>
        <translation>Vegetativ</translation>
    </message>
    <message>
        <source>No finished measurements of this patient.</source>
        <translation>Keine abgeschlossenen Messungen dieses Patienten.</translation>
    </message>
    <message>
        <source>Meridian Energy Comparison Chart</source>
        <translation>Meridianenergie-Vergleichsdiagramm</translation>
    </message>
</context>
<context>
    <name>tork::ComparisonReport</name>
    <message>
        <source>No:  %1</source>
        <translation>Nr.:  %1</translation>
    </message>
    <message>
        <source>Name:  %1</source>
        <translation>Name:  %1</translation>
    </message>
    <message>
        <source>Energy:  %1</source>
        <translation>Energie:  %1</translation>
    </message>
    <message>
        <source>Potential:  </source>
        <translation>Potential:  </translation>
    </message>
    <message>
        <source>Measurement Date:  %1</source>
        <translation>Messdatum:  %1</translation>
    </message>
    <message>
        <source>Measurement Time:  %1</source>
        <translation>Messzeit:  %1</translation>
    </message>
    <message>
        <source>T.O.R.K. Report Comparisons</source>
        <translation>T.O.R.K. Vergleichsbericht</translation>
    </message>
    <message>
        <source>1. Source data</source>
        <translation>1. Ausgangsdaten</translation>
    </message>
    <message>
        <source>2. Comparison data</source>
        <translation>2. Vergleichsdaten</translation>
    </message>
</context>
<context>
    <name>tork::ConditionEditor</name>
    <message>
        <source> Individual Meridian Condition  </source>
        <translation> Bedingung einzelner Meridian  </translation>
    </message>
    <message>
        <source> Five Elements Condition  </source>
        <translation> Bedingung Fünf Elemente  </translation>
    </message>
    <message>
        <source> Body Energy and Mental State Condition  </source>
        <translation> Bedingung Körperenergie und psychischer Zustand  </translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>= Equal to</source>
        <translation>= Gleich</translation>
    </message>
    <message>
        <source>&gt; Greater then</source>
        <translation>&gt; Größer als</translation>
    </message>
    <message>
        <source>&lt; Smaller then</source>
        <translation>&lt; Kleiner als</translation>
    </message>
    <message>
        <source>Range comparison</source>
        <translation>Bereichsvergleich</translation>
    </message>
    <message>
        <source>Range value</source>
        <translation>Bereichswert</translation>
    </message>
    <message>
        <source> Age Condition  </source>
        <translation> Altersbedingung  </translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Age &gt;=</source>
        <translation>Alter &gt;=</translation>
    </message>
    <message>
        <source>Age &lt;=</source>
        <translation>Alter &lt;=</translation>
    </message>
    <message>
        <source>Lowest age</source>
        <translation>Mindestalter</translation>
    </message>
    <message>
        <source>Highest age</source>
        <translation>Höchstalter</translation>
    </message>
    <message>
        <source>Gender choice</source>
        <translation>Geschlechtswahl</translation>
    </message>
    <message>
        <source>Lung</source>
        <translation>Lunge</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>Dickdarm</translation>
    </message>
    <message>
        <source>Pericardium</source>
        <translation>Perikard</translation>
    </message>
    <message>
        <source>Sanjiao</source>
        <translation>Dreifacher Erwärmer</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Small Intestine </source>
        <translation>Dünndarm </translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>Milz-Pankreas</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>Magen</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>Leber</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>Gallenblase</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>Niere</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>Blase</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Atypical</source>
        <translation>Auffällig</translation>
    </message>
    <message>
        <source>Body Energy</source>
        <translation>Körperenergie</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Mental Condition</source>
        <translation>Psyche</translation>
    </message>
    <message>
        <source>Fragile</source>
        <translation>Labil</translation>
    </message>
    <message>
        <source>Bone &amp;&amp; Muscle</source>
        <translation>Knochen &amp;&amp; Muskeln</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>Stoffwechsel</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Auto. Nervous</source>
        <translation>Veg. Nerven</translation>
    </message>
    <message>
        <source>Hypo</source>
        <translation>Leere</translation>
    </message>
    <message>
        <source>Hyper</source>
        <translation>Fülle</translation>
    </message>
</context>
<context>
    <name>tork::DataGroupPanel</name>
    <message>
        <source> list</source>
        <translation> Liste</translation>
    </message>
</context>
<context>
    <name>tork::Delivered</name>
    <message>
        <source>%1 cannot be copied to %2.</source>
        <translation>%1 kann nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>%1 is being copied by another process.</source>
        <translation>%1 wird gerade von einem anderen Prozess kopiert.</translation>
    </message>
    <message>
        <source>%1 cannot be brought up to data version %2: %3</source>
        <translation>%1 kann nicht auf den Datenstand %2 gebracht werden: %3</translation>
    </message>
    <message>
        <source>%1 (an unreadable copy by version %2)</source>
        <translation>%1 (eine unlesbare Kopie durch Version %2)</translation>
    </message>
    <message>
        <source>The delivered file %1 is missing.</source>
        <translation>Die mitgelieferte Datei %1 fehlt.</translation>
    </message>
    <message>
        <source>%1 (version %2 by %3)</source>
        <translation>%1 (Version %2 durch %3)</translation>
    </message>
</context>
<context>
    <name>tork::Device</name>
    <message>
        <source>%1 Information</source>
        <translation>%1 – Information</translation>
    </message>
    <message>
        <source>C.P.D.M. out of function%1Please check..</source>
        <translation>C.P.D.M. außer Funktion%1Bitte prüfen..</translation>
    </message>
    <message>
        <source>%1 is on-line.</source>
        <translation>%1 ist online.</translation>
    </message>
    <message>
        <source>%1 is off-line.</source>
        <translation>%1 ist offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3</source>
        <translation>„%1“ muss eine Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>kein JSON: %1 bei Position %2</translation>
    </message>
    <message>
        <source>a profile is a JSON object</source>
        <translation>ein Profil ist ein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;name&quot; is missing or empty</source>
        <translation>„name“ fehlt oder ist leer</translation>
    </message>
    <message>
        <source>&quot;microamps&quot; must list 24 currents, one per ME number</source>
        <translation>„microamps“ muss 24 Ströme aufführen, einen je ME-Nummer</translation>
    </message>
    <message>
        <source>current %1 of &quot;microamps&quot; must be a number from 0 to %2</source>
        <translation>Strom %1 von „microamps“ muss eine Zahl von 0 bis %2 sein</translation>
    </message>
</context>
<context>
    <name>tork::Exchange</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Another CSV export is writing into %1.</source>
        <translation>Ein anderer CSV-Export schreibt gerade in %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Der Ordner %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The main database cannot be read: %1</source>
        <translation>Die Hauptdatenbank kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The export was stopped after %1.</source>
        <translation>Der Export wurde nach %1 angehalten.</translation>
    </message>
    <message>
        <source>The patients cannot be read: %1</source>
        <translation>Die Patienten können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The measurements cannot be read: %1</source>
        <translation>Die Messungen können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The template %1</source>
        <translation>Die Vorlage %1</translation>
    </message>
    <message>
        <source>the exchange file</source>
        <translation>die Austauschdatei</translation>
    </message>
    <message>
        <source>%1 has no table %2.</source>
        <translation>%1 hat keine Tabelle %2.</translation>
    </message>
    <message>
        <source>No folder was chosen.</source>
        <translation>Es wurde kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Another import or export is running in this folder: %1</source>
        <translation>In diesem Ordner läuft bereits ein anderer Import oder Export: %1</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written.</source>
        <translation>Der Programmordner %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>the main database</source>
        <translation>die Hauptdatenbank</translation>
    </message>
    <message>
        <source>%1 is not a readable database: %2</source>
        <translation>%1 ist keine lesbare Datenbank: %2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The copied rows cannot be stored: %1</source>
        <translation>Die kopierten Zeilen können nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The rows of %1 cannot be deleted: %2</source>
        <translation>Die Zeilen von %1 können nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Data export error!! %1</source>
        <translation>Datenexport fehlgeschlagen! %1</translation>
    </message>
    <message>
        <source>Data import error!! %1</source>
        <translation>Datenimport fehlgeschlagen! %1</translation>
    </message>
    <message>
        <source>Please confirm target drive space sufficiency, and select &quot;Yes&quot; to start Export.</source>
        <translation>Bitte prüfen Sie, ob auf dem Ziellaufwerk genug Platz ist, und wählen Sie „Ja“, um den Export zu starten.</translation>
    </message>
    <message>
        <source>Imported data will be added to the existing database. Proceed?</source>
        <translation>Die importierten Daten werden der vorhandenen Datenbank hinzugefügt. Fortfahren?</translation>
    </message>
    <message>
        <source>Existing database will be replaced by the imported data and cannot be recovered! Please confirm!</source>
        <translation>Die vorhandene Datenbank wird durch die importierten Daten ersetzt und kann nicht wiederhergestellt werden! Bitte bestätigen Sie!</translation>
    </message>
    <message>
        <source>Data export successful!!</source>
        <translation>Datenexport erfolgreich!</translation>
    </message>
    <message>
        <source>Imported data successfully added!</source>
        <translation>Importierte Daten erfolgreich hinzugefügt!</translation>
    </message>
    <message>
        <source>Database successfully replaced with imported data!</source>
        <translation>Datenbank erfolgreich durch die importierten Daten ersetzt!</translation>
    </message>
    <message>
        <source>Customized Therapy source database is empty. Import function skipped.</source>
        <translation>Die Quelldatenbank der eigenen Therapien ist leer. Import übersprungen.</translation>
    </message>
    <message>
        <source>Source Patient database is empty. Import function skipped.</source>
        <translation>Die Quelldatenbank der Patienten ist leer. Import übersprungen.</translation>
    </message>
    <message>
        <source>The source file does not exist!!</source>
        <translation>Die Quelldatei existiert nicht!</translation>
    </message>
    <message>
        <source>The drive or file is Read-Only!!</source>
        <translation>Das Laufwerk oder die Datei ist schreibgeschützt!</translation>
    </message>
    <message>
        <source>Drive is write-protected!!</source>
        <translation>Das Laufwerk ist schreibgeschützt!</translation>
    </message>
    <message>
        <source>Drive is not ready!!</source>
        <translation>Das Laufwerk ist nicht bereit!</translation>
    </message>
    <message>
        <source>Cannot read device or drive format error!!</source>
        <translation>Das Gerät kann nicht gelesen werden oder das Laufwerk ist falsch formatiert!</translation>
    </message>
    <message>
        <source>Can&apos;t read device or drive format error!!</source>
        <translation>Das Gerät kann nicht gelesen werden oder das Laufwerk ist falsch formatiert!</translation>
    </message>
    <message>
        <source>Insufficient disk space!!</source>
        <translation>Nicht genug Speicherplatz!</translation>
    </message>
    <message>
        <source>Data export error!! ErrorCode[%1]</source>
        <translation>Datenexport fehlgeschlagen! Fehlercode[%1]</translation>
    </message>
    <message>
        <source>Data import error!! ErrorCode[%1]</source>
        <translation>Datenimport fehlgeschlagen! Fehlercode[%1]</translation>
    </message>
    <message>
        <source>%1 Please try again after resolving the problem.
File: %2</source>
        <translation>%1 Bitte beheben Sie das Problem und versuchen Sie es erneut.
Datei: %2</translation>
    </message>
    <message>
        <source>%1 Nothing was changed in the T.O.R.K. database. Please try again after resolving the problem.</source>
        <translation>%1 In der T.O.R.K.-Datenbank wurde nichts geändert. Bitte beheben Sie das Problem und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 Please try again after resolving the problem.</source>
        <translation>%1 Bitte beheben Sie das Problem und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is no patient numbered &quot;%1&quot;.</source>
        <translation>Es gibt keinen Patienten mit der Nummer „%1“.</translation>
    </message>
    <message>
        <source>The report of measurement %1 (patient %2) cannot be made: %3</source>
        <translation>Der Bericht der Messung %1 (Patient %2) kann nicht erstellt werden: %3</translation>
    </message>
    <message>
        <source>a list is expected</source>
        <translation>eine Liste wird erwartet</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>ein Objekt wird erwartet</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>ein Text wird erwartet</translation>
    </message>
    <message>
        <source>a list of texts is expected</source>
        <translation>eine Liste von Texten wird erwartet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>„%1“ ist keiner von %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than the %2 characters of %3</source>
        <translation>„%1“ ist länger als die %2 Zeichen von %3</translation>
    </message>
    <message>
        <source>there is none of the system %1</source>
        <translation>es gibt keinen des Systems %1</translation>
    </message>
    <message>
        <source>the patient number is empty</source>
        <translation>die Patientennummer ist leer</translation>
    </message>
    <message>
        <source>the patient number &quot;%1&quot; is longer than %2 characters</source>
        <translation>die Patientennummer „%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>„%1“ ist kein Datum (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks the day: a birth date is kept as a whole date</source>
        <translation>„%1“ fehlt der Tag: Ein Geburtsdatum wird als vollständiges Datum gespeichert</translation>
    </message>
    <message>
        <source>The file is no JSON: %1 at character %2.</source>
        <translation>Die Datei ist kein JSON: %1 bei Zeichen %2.</translation>
    </message>
    <message>
        <source>The file holds no FHIR resource (a JSON object is expected).</source>
        <translation>Die Datei enthält keine FHIR-Ressource (ein JSON-Objekt wird erwartet).</translation>
    </message>
    <message>
        <source>%1: a list is expected</source>
        <translation>%1: eine Liste wird erwartet</translation>
    </message>
    <message>
        <source>%1: a resource with its type is expected</source>
        <translation>%1: eine Ressource mit ihrem Typ wird erwartet</translation>
    </message>
    <message>
        <source>resourceType &quot;%1&quot;: a Bundle or a Patient is expected.</source>
        <translation>resourceType „%1“: ein Bundle oder ein Patient wird erwartet.</translation>
    </message>
    <message>
        <source>%1, identifier: the patient number &quot;%2&quot; is also that of %3</source>
        <translation>%1, identifier: Die Patientennummer „%2“ ist auch die von %3</translation>
    </message>
    <message>
        <source>%1, gender: none is given; a new patient is stored as male or female</source>
        <translation>%1, gender: keines angegeben; ein neuer Patient wird als männlich oder weiblich gespeichert</translation>
    </message>
    <message>
        <source>%1, gender: %2; a new patient is stored as male or female</source>
        <translation>%1, gender: %2; ein neuer Patient wird als männlich oder weiblich gespeichert</translation>
    </message>
    <message>
        <source>Patient %1: %2</source>
        <translation>Patient %1: %2</translation>
    </message>
    <message>
        <source>would add patient %1 %2</source>
        <translation>würde Patient %1 %2 hinzufügen</translation>
    </message>
    <message>
        <source>added patient %1 %2</source>
        <translation>Patient %1 %2 hinzugefügt</translation>
    </message>
    <message>
        <source>would update patient %1: %2</source>
        <translation>würde Patient %1 ändern: %2</translation>
    </message>
    <message>
        <source>updated patient %1: %2</source>
        <translation>Patient %1 geändert: %2</translation>
    </message>
    <message>
        <source>%1 patients would be added, %2 would be updated, %3 unchanged; %4 other resources left aside.</source>
        <translation>%1 Patienten würden hinzugefügt, %2 würden geändert, %3 unverändert; %4 andere Ressourcen beiseitegelassen.</translation>
    </message>
    <message>
        <source>%1 patients added, %2 updated, %3 unchanged; %4 other resources left aside.</source>
        <translation>%1 Patienten hinzugefügt, %2 geändert, %3 unverändert; %4 andere Ressourcen beiseitegelassen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 names no identifier system (one absolute URI on one line, such as https://clinic.example/patient-number).</source>
        <translation>%1 nennt kein Identifikatorsystem (eine absolute URI in einer Zeile, etwa https://clinic.example/patient-number).</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file is a link; only an ordinary file is read.</source>
        <translation>Die Datei ist eine Verknüpfung; gelesen wird nur eine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is not an ordinary file (a folder, a device or a pipe); only an ordinary file is read.</source>
        <translation>Die Datei ist keine gewöhnliche Datei (ein Ordner, ein Gerät oder eine Pipe); gelesen wird nur eine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1. %2 is already the new one: the pair is not whole; export again.</source>
        <translation>%1. %2 ist bereits die neue Datei: Das Paar ist nicht vollständig; exportieren Sie erneut.</translation>
    </message>
</context>
<context>
    <name>tork::FileChoice</name>
    <message>
        <source>Pictures (%1);;All Files (*)</source>
        <translation>Bilder (%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Execution File</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Executable Files (*)</source>
        <translation>Programmdateien (*)</translation>
    </message>
    <message>
        <source>Parameter or File</source>
        <translation>Parameter oder Datei</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>tork::FolderChooser</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordnerbaum</translation>
    </message>
</context>
<context>
    <name>tork::FormDialog</name>
    <message>
        <source>Discard the changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
</context>
<context>
    <name>tork::GraphFrame</name>
    <message>
        <source>: no readings</source>
        <translation>: keine Messwerte</translation>
    </message>
    <message>
        <source>: %1 readings, last %2 uA</source>
        <translation>: %1 Messwerte, zuletzt %2 uA</translation>
    </message>
</context>
<context>
    <name>tork::Lamp</name>
    <message>
        <source>, blinking</source>
        <translation>, blinkend</translation>
    </message>
</context>
<context>
    <name>tork::Language</name>
    <message>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation>Die Übersetzung %1 kann nicht gelesen werden; das Programm spricht Englisch.</translation>
    </message>
    <message>
        <source>The program does not speak &quot;%1&quot;; --language takes %2.</source>
        <translation>Das Programm spricht „%1“ nicht; --language nimmt %2.</translation>
    </message>
</context>
<context>
    <name>tork::LaunchRows</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Execution File</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>Parameter or File</source>
        <translation>Parameter oder Datei</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source> Description</source>
        <translation> Beschreibung</translation>
    </message>
    <message>
        <source> Execution File</source>
        <translation> Programmdatei</translation>
    </message>
    <message>
        <source> Parameter or File</source>
        <translation> Parameter oder Datei</translation>
    </message>
    <message>
        <source>Choose </source>
        <translation>Auswählen: </translation>
    </message>
    <message>
        <source>Test </source>
        <translation>Testen: </translation>
    </message>
</context>
<context>
    <name>tork::MeasureGraph</name>
    <message>
        <source>Measurement graph</source>
        <translation>Messkurve</translation>
    </message>
    <message>
        <source>Deviation from the baseline over 2.5 s</source>
        <translation>Abweichung von der Grundlinie über 2,5 s</translation>
    </message>
    <message>
        <source>0 Sec</source>
        <translation>0 s</translation>
    </message>
</context>
<context>
    <name>tork::MeasurementListModel</name>
    <message>
        <source>HI</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>NRM</source>
        <translation>NORM</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>M.Age</source>
        <translation>Alter b. M.</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>Potential</translation>
    </message>
</context>
<context>
    <name>tork::MeasuringRun</name>
    <message>
        <source>%1 is off-line! Please reconnect the device.</source>
        <translation>%1 ist nicht verbunden! Bitte das Gerät wieder anschließen.</translation>
    </message>
    <message>
        <source>Do you want to clear the values first?</source>
        <translation>Sollen die Werte zuerst gelöscht werden?</translation>
    </message>
    <message>
        <source>You have selected High Potential Measurement. Please confirm!</source>
        <translation>Sie haben die Messung mit Hochpotential gewählt. Bitte bestätigen!</translation>
    </message>
    <message>
        <source>Time out! Do you wish to continue measurements?</source>
        <translation>Zeit abgelaufen! Möchten Sie weitermessen?</translation>
    </message>
    <message>
        <source>Begin measurement with the measurement point shown in the graph. Or choose your own starting point.</source>
        <translation>Beginnen Sie mit dem im Bild gezeigten Messpunkt oder wählen Sie einen eigenen Startpunkt.</translation>
    </message>
    <message>
        <source>Press [Start] to measurement.</source>
        <translation>Drücken Sie [Start], um zu messen.</translation>
    </message>
    <message>
        <source>Keep the probe stable while taking measurements.</source>
        <translation>Halten Sie die Sonde während der Messung ruhig.</translation>
    </message>
    <message>
        <source>Taking measurements, Please wait..</source>
        <translation>Messung läuft, bitte warten..</translation>
    </message>
    <message>
        <source>Measurement complete. Proceed to the next point.</source>
        <translation>Messung abgeschlossen. Weiter zum nächsten Punkt.</translation>
    </message>
    <message>
        <source>Measurement complete. Please wait..</source>
        <translation>Messung abgeschlossen. Bitte warten..</translation>
    </message>
</context>
<context>
    <name>tork::Meridians</name>
    <message>
        <source>Lung Meridian</source>
        <translation>Lungen-Meridian</translation>
    </message>
    <message>
        <source>Hand-TaiYin</source>
        <translation>Hand-Taiyin</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Pericardium Meridian</source>
        <translation>Perikard-Meridian</translation>
    </message>
    <message>
        <source>Hand-JueYin</source>
        <translation>Hand-Jueyin</translation>
    </message>
    <message>
        <source>Mi.Fire</source>
        <translation>Mi.Feuer</translation>
    </message>
    <message>
        <source>Heart Meridian</source>
        <translation>Herz-Meridian</translation>
    </message>
    <message>
        <source>Hand-Shaoyin</source>
        <translation>Hand-Shaoyin</translation>
    </message>
    <message>
        <source>Mo.Fire</source>
        <translation>Ks.Feuer</translation>
    </message>
    <message>
        <source>Small Intestine Meridian</source>
        <translation>Dünndarm-Meridian</translation>
    </message>
    <message>
        <source>Hand-TaiYang</source>
        <translation>Hand-Taiyang</translation>
    </message>
    <message>
        <source>Triple Energizer Meridian</source>
        <translation>Dreifacher-Erwärmer-Meridian</translation>
    </message>
    <message>
        <source>Hand-Shaoyang</source>
        <translation>Hand-Shaoyang</translation>
    </message>
    <message>
        <source>Large Intestine Meridian</source>
        <translation>Dickdarm-Meridian</translation>
    </message>
    <message>
        <source>Hand-YangMin</source>
        <translation>Hand-Yangming</translation>
    </message>
    <message>
        <source>Spleen Meridian</source>
        <translation>Milz-Pankreas-Meridian</translation>
    </message>
    <message>
        <source>Foot-TaiYin</source>
        <translation>Fuß-Taiyin</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Liver Meridian</source>
        <translation>Leber-Meridian</translation>
    </message>
    <message>
        <source>Foot-JueYin</source>
        <translation>Fuß-Jueyin</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Kidney Meridian</source>
        <translation>Nieren-Meridian</translation>
    </message>
    <message>
        <source>Foot-ShaoYin</source>
        <translation>Fuß-Shaoyin</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Bladder Meridian</source>
        <translation>Blasen-Meridian</translation>
    </message>
    <message>
        <source>Foot-TaiYang</source>
        <translation>Fuß-Taiyang</translation>
    </message>
    <message>
        <source>Gallbladder Meridian</source>
        <translation>Gallenblasen-Meridian</translation>
    </message>
    <message>
        <source>Foot-ShaoYang</source>
        <translation>Fuß-Shaoyang</translation>
    </message>
    <message>
        <source>Stomach Meridian</source>
        <translation>Magen-Meridian</translation>
    </message>
    <message>
        <source>Foot-YangMing</source>
        <translation>Fuß-Yangming</translation>
    </message>
</context>
<context>
    <name>tork::Messages</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
</context>
<context>
    <name>tork::Modal</name>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Diese Funktion ist in dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>tork::PatientListModel</name>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Patient No</source>
        <translation>Patienten-Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Geschl.</translation>
    </message>
    <message>
        <source>D.O.B.</source>
        <translation>Geb.</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Latest Measurement Date</source>
        <translation>Letzte Messung</translation>
    </message>
    <message>
        <source>Tel No.</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Mobile No.</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Fax No.</source>
        <translation>Fax</translation>
    </message>
</context>
<context>
    <name>tork::PatientListPanel</name>
    <message>
        <source>No search in this column</source>
        <translation>In dieser Spalte wird nicht gesucht</translation>
    </message>
    <message>
        <source>Ready to search</source>
        <translation>Bereit zur Suche</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Searc&amp;h: </source>
        <translation>Suc&amp;he: </translation>
    </message>
    <message>
        <source>S&amp;tart Searching</source>
        <translation>Su&amp;che starten</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation>Patienten</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>Beispiel: </translation>
    </message>
</context>
<context>
    <name>tork::PictureView</name>
    <message>
        <source>The file is not a picture that can be shown:
</source>
        <translation>Die Datei ist kein darstellbares Bild:
</translation>
    </message>
</context>
<context>
    <name>tork::PrintTab</name>
    <message>
        <source> Print Format  </source>
        <translation> Druckformat  </translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Report Header</source>
        <translation>Berichtskopf</translation>
    </message>
    <message>
        <source>Patient Data</source>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <source>Data of Meridian Measurement</source>
        <translation>Daten der Meridianmessung</translation>
    </message>
    <message>
        <source>Compensated Value</source>
        <translation>Kompensierter Wert</translation>
    </message>
    <message>
        <source>Body Energy and Mental State</source>
        <translation>Körperenergie und psychischer Zustand</translation>
    </message>
    <message>
        <source>Meridian Analysis</source>
        <translation>Meridian-Analyse</translation>
    </message>
    <message>
        <source>Ryodoraku Analysis</source>
        <translation>Ryodoraku-Analyse</translation>
    </message>
    <message>
        <source>Protocols Advice of Points</source>
        <translation>Protokolle: Punktempfehlungen</translation>
    </message>
    <message>
        <source>Protocols Advice of Herbs</source>
        <translation>Protokolle: Kräuterempfehlungen</translation>
    </message>
    <message>
        <source>Dietary Regimen Advice</source>
        <translation>Ernährungsempfehlungen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Symptoms and  Notes</source>
        <translation>Beschwerden und Notizen</translation>
    </message>
    <message>
        <source>Composite Analysis</source>
        <translation>Gesamtanalyse</translation>
    </message>
    <message>
        <source>Body Energy Balance</source>
        <translation>Körperenergie-Gleichgewicht</translation>
    </message>
    <message>
        <source>E.C.I.  Pie Diagram</source>
        <translation>E.C.I.-Kreisdiagramm</translation>
    </message>
    <message>
        <source>Auto.Nervous Analysis</source>
        <translation>Vegetative Nerven</translation>
    </message>
    <message>
        <source>Meridian  Analysis</source>
        <translation>Meridian-Analyse</translation>
    </message>
    <message>
        <source>Bar Diagram</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Slope Diagram</source>
        <translation>Kurvendiagramm</translation>
    </message>
    <message>
        <source>Ryodoraku Diagram</source>
        <translation>Ryodoraku-Diagramm</translation>
    </message>
    <message>
        <source>Yin-Yang Analysis</source>
        <translation>Yin-Yang-Analyse</translation>
    </message>
    <message>
        <source>Balance Diagram (A)</source>
        <translation>Gleichgewichtsdiagramm (A)</translation>
    </message>
    <message>
        <source>Excess-deficiency Diagram (A)</source>
        <translation>Fülle-Leere-Diagramm (A)</translation>
    </message>
    <message>
        <source>Qi-Blood Analysis</source>
        <translation>Qi-Blut-Analyse</translation>
    </message>
    <message>
        <source>Five Elements Analysis</source>
        <translation>Fünf-Elemente-Analyse</translation>
    </message>
    <message>
        <source>Integrated Analysis</source>
        <translation>Gesamtanalyse</translation>
    </message>
    <message>
        <source>Yin-Zang Analysis</source>
        <translation>Yin-Zang-Analyse</translation>
    </message>
    <message>
        <source>Yang-Fu Analysis</source>
        <translation>Yang-Fu-Analyse</translation>
    </message>
    <message>
        <source>Meridian Time Cycle</source>
        <translation>Meridian-Tageszyklus</translation>
    </message>
    <message>
        <source>Time Cycle Analysis (A)</source>
        <translation>Tageszyklus-Analyse (A)</translation>
    </message>
    <message>
        <source> Print Mode  </source>
        <translation> Druckmodus  </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>Schwarzweiß</translation>
    </message>
    <message>
        <source> Print Font Size  </source>
        <translation> Schriftgröße  </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Form Feed </source>
        <translation>Seitenvorschub </translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Every Page</source>
        <translation>Jede Seite</translation>
    </message>
    <message>
        <source>Form Feed</source>
        <translation>Seitenvorschub</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Top margin unit</source>
        <translation>Einheit des oberen Rands</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>Als PDF &amp;speichern…</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>Druckereinrich&amp;tung</translation>
    </message>
    <message>
        <source>These parts of the report cannot be read and are left out:
</source>
        <translation>Diese Teile des Berichts können nicht gelesen werden und fehlen:
</translation>
    </message>
</context>
<context>
    <name>tork::Program</name>
    <message>
        <source>The current measurement could not be read again:
</source>
        <translation>Die aktuelle Messung konnte nicht erneut gelesen werden:
</translation>
    </message>
</context>
<context>
    <name>tork::Protocols</name>
    <message>
        <source>ProCond must hold 24 digits</source>
        <translation>ProCond muss 24 Ziffern enthalten</translation>
    </message>
    <message>
        <source>ProAnd must hold 24 digits</source>
        <translation>ProAnd muss 24 Ziffern enthalten</translation>
    </message>
    <message>
        <source>ProCond item %1: &quot;%2&quot; is not a choice of this item</source>
        <translation>ProCond, Punkt %1: „%2“ ist keine Wahl dieses Punktes</translation>
    </message>
    <message>
        <source>ProAnd item %1: &quot;%2&quot; is not allowed here</source>
        <translation>ProAnd, Punkt %1: „%2“ ist hier nicht erlaubt</translation>
    </message>
    <message>
        <source>the lowest age %1 is above the highest age %2</source>
        <translation>das niedrigste Alter %1 liegt über dem höchsten Alter %2</translation>
    </message>
    <message>
        <source>no item is set, so the condition can never be satisfied</source>
        <translation>kein Punkt ist gesetzt, daher kann die Bedingung nie erfüllt werden</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>%1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>This protocol is stored in the practice&apos;s shared database on %1: every desk and everyone with the practice&apos;s access to that server can change the program it starts.</source>
        <translation>Dieses Protokoll ist in der gemeinsamen Datenbank der Praxis auf %1 gespeichert: Jeder Arbeitsplatz und jeder mit Zugang der Praxis zu diesem Server kann das Programm ändern, das es startet.</translation>
    </message>
    <message>
        <source>This protocol is stored in the database %1: everyone who can write to that file, and every exchange file imported into it, can change the program it starts.</source>
        <translation>Dieses Protokoll ist in der Datenbank %1 gespeichert: Jeder, der in diese Datei schreiben kann, und jede darin importierte Austauschdatei kann das Programm ändern, das es startet.</translation>
    </message>
    <message>
        <source>open &quot;%1&quot; with the desktop&apos;s program for it</source>
        <translation>„%1“ mit dem Programm zu öffnen, das der Desktop dafür vorsieht</translation>
    </message>
    <message>
        <source>start the program

    %1

with the arguments

    %2
</source>
        <translation>das Programm

    %1

mit den Argumenten

    %2

zu starten</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The protocol &quot;%1&quot; asks to %2
%3

Start it? Only if you know this program and trust it. This desk then starts exactly this program with these arguments without asking again; any change of them asks again.</source>
        <translation>Das Protokoll „%1“ bittet darum, %2
%3

Starten? Nur wenn Sie dieses Programm kennen und ihm vertrauen. Dieser Arbeitsplatz startet danach genau dieses Programm mit diesen Argumenten, ohne erneut zu fragen; jede Änderung daran fragt erneut.</translation>
    </message>
    <message>
        <source>The agreement cannot be kept, so the next start asks again: %1</source>
        <translation>Die Zustimmung kann nicht gespeichert werden; der nächste Start fragt daher erneut: %1</translation>
    </message>
</context>
<context>
    <name>tork::Readout</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>violett</translation>
    </message>
</context>
<context>
    <name>tork::Records</name>
    <message>
        <source>The patient %1 is no longer in the database; the measurement was not saved.</source>
        <translation>Der Patient %1 ist nicht mehr in der Datenbank; die Messung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Patient number is already taken and is named<byte value="xd"/>
 [ %1 ] ! <byte value="xd"/>
Please input a new number.</source>
        <translation>Die Patientennummer ist bereits vergeben, und zwar an<byte value="xd"/>
 [ %1 ] ! <byte value="xd"/>
Bitte geben Sie eine neue Nummer ein.</translation>
    </message>
</context>
<context>
    <name>tork::Report</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The document for %1 could not be made.</source>
        <translation>Das Dokument für %1 konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>tork::ReportOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the document: %2</source>
        <translation>Der Drucker „%1“ hat das Dokument nicht angenommen: %2</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The file
%1
exists already. Replace it?</source>
        <translation>Die Datei
%1
existiert bereits. Ersetzen?</translation>
    </message>
    <message>
        <source>No printer is chosen. Choose one with &quot;Printer Setup&quot;, or keep the report with &quot;Save as PDF…&quot;.</source>
        <translation>Kein Drucker gewählt. Wählen Sie einen unter „Druckereinrichtung“ oder sichern Sie den Bericht mit „Als PDF speichern…“.</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>Der Bericht wurde als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>tork::ReportSections</name>
    <message>
        <source>Gender: </source>
        <translation>Geschlecht: </translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>N.A.</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Print date: %1, %2</source>
        <translation>Druckdatum: %1, %2</translation>
    </message>
    <message>
        <source>%1 Printed.  Page: %2</source>
        <translation>Gedruckt am %1.  Seite: %2</translation>
    </message>
    <message>
        <source>T.O.R.K. Analysis Data Report</source>
        <translation>T.O.R.K. Analysebericht</translation>
    </message>
    <message>
        <source>Measurement Date: %1 : %2</source>
        <translation>Messdatum: %1 : %2</translation>
    </message>
    <message>
        <source>%1 Version: 6</source>
        <translation>%1 Version: 6</translation>
    </message>
    <message>
        <source>M.Age:  %1</source>
        <translation>Alter b. M.:  %1</translation>
    </message>
    <message>
        <source>No:  %1</source>
        <translation>Nr.:  %1</translation>
    </message>
    <message>
        <source>Name:  %1</source>
        <translation>Name:  %1</translation>
    </message>
    <message>
        <source>D.O.B:  %1</source>
        <translation>Geb.:  %1</translation>
    </message>
    <message>
        <source>Address:  %1</source>
        <translation>Adresse:  %1</translation>
    </message>
    <message>
        <source>Tel No:  %1</source>
        <translation>Tel.:  %1</translation>
    </message>
    <message>
        <source>Measuring potential: </source>
        <translation>Messpotential: </translation>
    </message>
    <message>
        <source>High potential (extended method)</source>
        <translation>Hochpotential (erweiterte Methode)</translation>
    </message>
    <message>
        <source>Normal potential (normal method)</source>
        <translation>Normalpotential (Normalmethode)</translation>
    </message>
    <message>
        <source>Unit: uA</source>
        <translation>Einheit: uA</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>org.</source>
        <translation>orig.</translation>
    </message>
    <message>
        <source>cmp.</source>
        <translation>komp.</translation>
    </message>
    <message>
        <source>E.C.I.:</source>
        <translation>E.C.I.:</translation>
    </message>
    <message>
        <source>Body Energy:</source>
        <translation>Körperenergie:</translation>
    </message>
    <message>
        <source>Ratio of mental state:</source>
        <translation>Psychischer Zustand:</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source> / Down</source>
        <translation> / Unten</translation>
    </message>
    <message>
        <source>musculoskeletal systems:</source>
        <translation>Bewegungsapparat:</translation>
    </message>
    <message>
        <source> / Right</source>
        <translation> / Rechts</translation>
    </message>
    <message>
        <source>Metabolism function:</source>
        <translation>Stoffwechselfunktion:</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <source> / Yang</source>
        <translation> / Yang</translation>
    </message>
    <message>
        <source>Function of autonomic nerve:</source>
        <translation>Vegetative Nervenfunktion:</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source> / Low</source>
        <translation> / Niedrig</translation>
    </message>
</context>
<context>
    <name>tork::SimulatorPanel</name>
    <message>
        <source>Simulated instrument</source>
        <translation>Simuliertes Gerät</translation>
    </message>
    <message>
        <source>Opens and closes the simulated instrument&apos;s panel</source>
        <translation>Öffnet und schließt die Tafel des simulierten Geräts</translation>
    </message>
    <message>
        <source>Virtual patient:</source>
        <translation>Virtueller Patient:</translation>
    </message>
    <message>
        <source>Probe point</source>
        <translation>Sondenpunkt</translation>
    </message>
    <message>
        <source>Touch point</source>
        <translation>Punkt berühren</translation>
    </message>
    <message>
        <source>Touch reference</source>
        <translation>Referenz berühren</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>Abheben</translation>
    </message>
    <message>
        <source>Probe:</source>
        <translation>Sonde:</translation>
    </message>
    <message>
        <source>measures and calibrates by itself</source>
        <translation>misst und kalibriert selbständig</translation>
    </message>
    <message>
        <source>Virtual operator:</source>
        <translation>Virtueller Anwender:</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>full-scale count</source>
        <translation>Vollausschlag</translation>
    </message>
    <message>
        <source> counts</source>
        <translation> Zählwerte</translation>
    </message>
    <message>
        <source>Reference reads:</source>
        <translation>Referenz liest:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Reply time:</source>
        <translation>Antwortzeit:</translation>
    </message>
    <message>
        <source> % refused</source>
        <translation> % abgelehnt</translation>
    </message>
    <message>
        <source>Commands refused</source>
        <translation>Abgelehnte Befehle</translation>
    </message>
    <message>
        <source>Refuse next 3</source>
        <translation>Nächste 3 ablehnen</translation>
    </message>
    <message>
        <source>C.P.D.M. fault</source>
        <translation>C.P.D.M.-Fehler</translation>
    </message>
    <message>
        <source>Faults:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>USB cable:</source>
        <translation>USB-Kabel:</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>Abziehen</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>Anschließen</translation>
    </message>
    <message>
        <source>in the air</source>
        <translation>in der Luft</translation>
    </message>
    <message>
        <source>on the reference clamp</source>
        <translation>an der Referenzklemme</translation>
    </message>
    <message>
        <source>on </source>
        <translation>auf </translation>
    </message>
    <message>
        <source>%1, probe %2, %3 potential
lamps A %4 B %5 C %6 F %7 I %8, last command %9</source>
        <translation>%1, Sonde %2, Potential %3
Lampen A %4 B %5 C %6 F %7 I %8, letzter Befehl %9</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>Angeschlossen</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Abgezogen</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
</context>
<context>
    <name>tork::Statements</name>
    <message>
        <source>Low body energy. Primordial Qi is deficient.</source>
        <translation>Niedrige Körperenergie. Das Ursprungs-Qi ist im Mangel.</translation>
    </message>
    <message>
        <source>Body energy and primordial energy are slightly weak.</source>
        <translation>Körperenergie und Ursprungsenergie sind leicht geschwächt.</translation>
    </message>
    <message>
        <source>Body energy and primordial Qi are marginally deficient, but still normal.</source>
        <translation>Körperenergie und Ursprungs-Qi sind knapp im Mangel, aber noch normal.</translation>
    </message>
    <message>
        <source>Body energy and primordial Qi are normal.</source>
        <translation>Körperenergie und Ursprungs-Qi sind normal.</translation>
    </message>
    <message>
        <source>Body energy and primordial Qi are marginally heightened, but still normal.</source>
        <translation>Körperenergie und Ursprungs-Qi sind knapp erhöht, aber noch normal.</translation>
    </message>
    <message>
        <source>Body energy is slightly excessive.</source>
        <translation>Die Körperenergie ist leicht im Überschuss.</translation>
    </message>
    <message>
        <source>Body energy is excessive, and full of vigor.</source>
        <translation>Die Körperenergie ist im Überschuss und voller Kraft.</translation>
    </message>
    <message>
        <source>Qi-Blood is excessive in lower-jiao and psychasthenia is obvious.</source>
        <translation>Qi und Blut sind im unteren Erwärmer in Fülle, die nervöse Erschöpfung ist deutlich.</translation>
    </message>
    <message>
        <source>Qi-Blood is deficient in upper-jiao; There is a moderate tendency for psychasthenia.</source>
        <translation>Qi und Blut sind im oberen Erwärmer in Leere; es besteht eine mäßige Neigung zu nervöser Erschöpfung.</translation>
    </message>
    <message>
        <source>Qi-blood is slightly deficient in upper-jiao and spiritual activity is slightly low.</source>
        <translation>Qi und Blut sind im oberen Erwärmer leicht in Leere, die geistige Aktivität ist etwas vermindert.</translation>
    </message>
    <message>
        <source>Qi-Blood is balanced in upper-jiao and lower-jiao, and the spiritual activity is normal.</source>
        <translation>Qi und Blut sind im oberen und unteren Erwärmer ausgeglichen, die geistige Aktivität ist normal.</translation>
    </message>
    <message>
        <source>Qi-Blood is slightly excessive in upper-jiao; There is a slight mental stress.</source>
        <translation>Qi und Blut sind im oberen Erwärmer leicht in Fülle; es besteht eine leichte psychische Belastung.</translation>
    </message>
    <message>
        <source>The upper-jiao is excessive while the lower-jiao is deficient, which shows a moderate mental stress.</source>
        <translation>Der obere Erwärmer ist in Fülle, der untere in Leere; das zeigt eine mäßige psychische Belastung.</translation>
    </message>
    <message>
        <source>Qi-Blood is excessive in upper-jiao and mental stress is obvious.</source>
        <translation>Qi und Blut sind im oberen Erwärmer in Fülle, die psychische Belastung ist deutlich.</translation>
    </message>
    <message>
        <source>Qi-Blood is deficient on the left side and complications of the musculoskeletal system are obvious.</source>
        <translation>Qi und Blut sind links in Leere, Störungen des Bewegungsapparats sind deutlich.</translation>
    </message>
    <message>
        <source>Qi-Blood is excessive on the right side and musculoskeletal system complications are likely.</source>
        <translation>Qi und Blut sind rechts in Fülle, Störungen des Bewegungsapparats sind wahrscheinlich.</translation>
    </message>
    <message>
        <source>Qi-Blood is slightly excessive on the right side and musculoskeletal system is slightly imbalanced.</source>
        <translation>Qi und Blut sind rechts leicht in Fülle, der Bewegungsapparat ist leicht unausgeglichen.</translation>
    </message>
    <message>
        <source>Qi-Blood is balanced and the musculoskeletal system is functioning normally.</source>
        <translation>Qi und Blut sind ausgeglichen, der Bewegungsapparat arbeitet normal.</translation>
    </message>
    <message>
        <source>There are slight imbalance and complications in the msculoskeletal system.</source>
        <translation>Der Bewegungsapparat ist leicht unausgeglichen und gestört.</translation>
    </message>
    <message>
        <source>Left side is excessive while right side is deficient and musculoskeletal system is not functioning properly.</source>
        <translation>Die linke Seite ist in Fülle, die rechte in Leere; der Bewegungsapparat arbeitet nicht richtig.</translation>
    </message>
    <message>
        <source>Qi-Blood on the right side is deficient and the musculoskeletal system has obvious complications.</source>
        <translation>Qi und Blut sind rechts in Leere, der Bewegungsapparat zeigt deutliche Störungen.</translation>
    </message>
    <message>
        <source>Yang-Fu(Organs) are greater than Yin-Zang(Viscera); Metabolic function exhibits anomalous increase.</source>
        <translation>Yang-Fu (Hohlorgane) überwiegen Yin-Zang (Speicherorgane); die Stoffwechselfunktion ist auffällig gesteigert.</translation>
    </message>
    <message>
        <source>Yang is greater than Yin and there is an increase in metabolic function.</source>
        <translation>Yang überwiegt Yin, die Stoffwechselfunktion ist gesteigert.</translation>
    </message>
    <message>
        <source>Yang is greater than Yin and body metabolism is moderately fast.</source>
        <translation>Yang überwiegt Yin, der Stoffwechsel ist mäßig beschleunigt.</translation>
    </message>
    <message>
        <source>Yin and Yang are balanced and body metabolism is normal.</source>
        <translation>Yin und Yang sind ausgeglichen, der Stoffwechsel ist normal.</translation>
    </message>
    <message>
        <source>Yin is greater than Yang and body metabolism is slightly slow.</source>
        <translation>Yin überwiegt Yang, der Stoffwechsel ist leicht verlangsamt.</translation>
    </message>
    <message>
        <source>Yin is greater than Yang and metabolic fuction decreases.</source>
        <translation>Yin überwiegt Yang, die Stoffwechselfunktion ist vermindert.</translation>
    </message>
    <message>
        <source>Yin-Zang(Viscera) are greater than Yang-Fu(Organs) and metabolism is markedly deficient.</source>
        <translation>Yin-Zang (Speicherorgane) überwiegen Yang-Fu (Hohlorgane), der Stoffwechsel ist deutlich vermindert.</translation>
    </message>
    <message>
        <source>Autonomic nervous system is normal.</source>
        <translation>Das vegetative Nervensystem ist ausgeglichen.</translation>
    </message>
    <message>
        <source>Autonomic nervous system is slightly imbalanced.</source>
        <translation>Das vegetative Nervensystem ist leicht aus dem Gleichgewicht.</translation>
    </message>
    <message>
        <source>Autonomic nervous system is moderately imbalanced.</source>
        <translation>Das vegetative Nervensystem ist mäßig aus dem Gleichgewicht.</translation>
    </message>
    <message>
        <source>Autonomic nervous system is obviously imbalanced.</source>
        <translation>Das vegetative Nervensystem ist deutlich aus dem Gleichgewicht.</translation>
    </message>
    <message>
        <source>Due to low body energy, beware of possible complications in body functions and meridians.</source>
        <translation>Wegen der niedrigen Körperenergie ist auf mögliche Störungen der Körperfunktionen und Meridiane zu achten.</translation>
    </message>
    <message>
        <source>State of body energy</source>
        <translation>Zustand der Körperenergie</translation>
    </message>
    <message>
        <source>State of mental stress</source>
        <translation>Zustand der psychischen Belastung</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>Bewegungsapparat</translation>
    </message>
    <message>
        <source>Metabolism of the body</source>
        <translation>Stoffwechsel des Körpers</translation>
    </message>
    <message>
        <source>Function of autonomic nerve</source>
        <translation>Funktion der vegetativen Nerven</translation>
    </message>
    <message>
        <source>[%1 Atypical]</source>
        <translation>[%1 auffällig]</translation>
    </message>
    <message>
        <source>The reference texts cannot be read: </source>
        <translation>Die Referenztexte können nicht gelesen werden: </translation>
    </message>
</context>
<context>
    <name>tork::Storage</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1 is not a main database: it has no table %2.</source>
        <translation>%1 ist keine Hauptdatenbank: Ihr fehlt die Tabelle %2.</translation>
    </message>
    <message>
        <source>%1 is not a main database: its table %2 has no column %3.</source>
        <translation>%1 ist keine Hauptdatenbank: Ihrer Tabelle %2 fehlt die Spalte %3.</translation>
    </message>
    <message>
        <source>%1 holds rows the main database cannot: %2.</source>
        <translation>%1 enthält Zeilen, die die Hauptdatenbank nicht aufnehmen kann: %2.</translation>
    </message>
    <message>
        <source>%1 cannot be kept as %2: %3</source>
        <translation>%1 kann nicht als %2 aufbewahrt werden: %3</translation>
    </message>
    <message>
        <source>%1 exists already; choose another name.</source>
        <translation>%1 existiert bereits; wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 is being written by another backup.</source>
        <translation>%1 wird gerade von einer anderen Sicherung geschrieben.</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>%1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 cannot be copied to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <source>The main database on %1 is in use by %2 other connection(s) of the program (is it running on another desk?); close it there first.</source>
        <translation>Die Hauptdatenbank auf %1 wird von %2 anderen Verbindungen des Programms benutzt (läuft es an einem anderen Arbeitsplatz?); schließen Sie es dort zuerst.</translation>
    </message>
    <message>
        <source>The main database on %1 cannot be replaced: %2</source>
        <translation>Die Hauptdatenbank auf %1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be made.</source>
        <translation>Der Sicherungsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>The main database %1 is in use (is the program running?); close it first.</source>
        <translation>Die Hauptdatenbank %1 wird benutzt (läuft das Programm?); schließen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Another restore of %1 is running.</source>
        <translation>Eine andere Wiederherstellung von %1 läuft bereits.</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be written.</source>
        <translation>Der Ordner von %1 ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>The table %1 of %2 is %3; only a table of stored rows can be copied.</source>
        <translation>Die Tabelle %1 von %2 ist %3; kopiert werden kann nur eine Tabelle gespeicherter Zeilen.</translation>
    </message>
    <message>
        <source>The table %1 cannot be read: %2</source>
        <translation>Die Tabelle %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The table %1 of %2 lacks the column(s) %3.</source>
        <translation>Der Tabelle %1 von %2 fehlen die Spalte(n) %3.</translation>
    </message>
    <message>
        <source>The table %1 of %2 holds %3 rows, but %4 of them were copied.</source>
        <translation>Die Tabelle %1 von %2 enthält %3 Zeilen, aber %4 davon wurden kopiert.</translation>
    </message>
    <message>
        <source>The rows of %1 cannot be written into %2: %3</source>
        <translation>Die Zeilen von %1 können nicht in %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>The numbering of %1 in %2 cannot be set: %3</source>
        <translation>Die Nummerierung von %1 in %2 kann nicht gesetzt werden: %3</translation>
    </message>
    <message>
        <source>The database %1 does not exist.</source>
        <translation>Die Datenbank %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>the database server driver (QPSQL) is not installed</source>
        <translation>der Treiber für den Datenbankserver (QPSQL) ist nicht installiert</translation>
    </message>
    <message>
        <source>The database server %1 refused the password (it is read from ~/.pgpass or PGPASSWORD): %2</source>
        <translation>Der Datenbankserver %1 hat das Passwort abgelehnt (es wird aus ~/.pgpass oder PGPASSWORD gelesen): %2</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached: %2</source>
        <translation>Der Datenbankserver %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The change was already undone.</source>
        <translation>Die Änderung wurde bereits zurückgenommen.</translation>
    </message>
    <message>
        <source>the connection to it was lost</source>
        <translation>die Verbindung zu ihm ist abgebrochen</translation>
    </message>
    <message>
        <source>Whether the connection is encrypted cannot be told: %1</source>
        <translation>Ob die Verbindung verschlüsselt ist, lässt sich nicht feststellen: %1</translation>
    </message>
    <message>
        <source>The connection is NOT encrypted (sslmode=%1): anyone on the network between this desk and the server can read and change the patient records on their way. Use sslmode=verify-full with the practice&apos;s certificate authority (sslrootcert).</source>
        <translation>Die Verbindung ist NICHT verschlüsselt (sslmode=%1): Jeder im Netz zwischen diesem Arbeitsplatz und dem Server kann die Patientendaten unterwegs lesen und ändern. Verwenden Sie sslmode=verify-full mit der Zertifizierungsstelle der Praxis (sslrootcert).</translation>
    </message>
    <message>
        <source>The connection is encrypted (%1) and the server is verified: its certificate is signed by the trusted authority and names the host %2 (sslmode=verify-full).</source>
        <translation>Die Verbindung ist verschlüsselt (%1) und der Server ist geprüft: Sein Zertifikat ist von der vertrauenswürdigen Stelle signiert und nennt den Host %2 (sslmode=verify-full).</translation>
    </message>
    <message>
        <source>The connection is encrypted (%1) and the server&apos;s certificate is signed by the trusted authority, but the host name in it is not checked (sslmode=verify-ca).</source>
        <translation>Die Verbindung ist verschlüsselt (%1) und das Zertifikat des Servers ist von der vertrauenswürdigen Stelle signiert, aber der Hostname darin wird nicht geprüft (sslmode=verify-ca).</translation>
    </message>
    <message>
        <source>The connection is encrypted (%1) but the server is NOT verified (sslmode=%2): a machine that poses as the server is not noticed. Use sslmode=verify-full with the practice&apos;s certificate authority (sslrootcert).</source>
        <translation>Die Verbindung ist verschlüsselt (%1), aber der Server ist NICHT geprüft (sslmode=%2): Ein Rechner, der sich als Server ausgibt, fällt nicht auf. Verwenden Sie sslmode=verify-full mit der Zertifizierungsstelle der Praxis (sslrootcert).</translation>
    </message>
    <message>
        <source>The side file %1 cannot be set aside.</source>
        <translation>Die Nebendatei %1 kann nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>%1 is in use by another program or desk; close it there first.</source>
        <translation>%1 wird von einem anderen Programm oder Arbeitsplatz benutzt; schließen Sie es dort zuerst.</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written to the disk: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable database: %2</source>
        <translation>%1 ist keine lesbare Datenbank: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database server address: %2</source>
        <translation>„%1“ ist keine Adresse eines Datenbankservers: %2</translation>
    </message>
    <message>
        <source>write it as postgresql://USER@HOST[:PORT]/DBNAME.</source>
        <translation>schreiben Sie sie als postgresql://USER@HOST[:PORT]/DBNAME.</translation>
    </message>
    <message>
        <source>it holds a password. The program never writes one down; put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>sie enthält ein Passwort. Das Programm schreibt nie eines auf; legen Sie es in ~/.pgpass oder PGPASSWORD ab.</translation>
    </message>
    <message>
        <source>it names no host.</source>
        <translation>sie nennt keinen Host.</translation>
    </message>
    <message>
        <source>it names no database after the host.</source>
        <translation>sie nennt nach dem Host keine Datenbank.</translation>
    </message>
    <message>
        <source>nothing but ?NAME=VALUE parameters may follow the database name.</source>
        <translation>nach dem Datenbanknamen dürfen nur ?NAME=WERT-Parameter folgen.</translation>
    </message>
    <message>
        <source>it has the parameter &quot;%1&quot;; an address takes only %2.</source>
        <translation>sie hat den Parameter „%1“; eine Adresse nimmt nur %2.</translation>
    </message>
    <message>
        <source>it has the parameter &quot;%1&quot; twice.</source>
        <translation>sie hat den Parameter „%1“ doppelt.</translation>
    </message>
    <message>
        <source>the parameter &quot;%1&quot; has no value.</source>
        <translation>der Parameter „%1“ hat keinen Wert.</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a semicolon.</source>
        <translation>der Wert von „%1“ enthält ein Semikolon.</translation>
    </message>
    <message>
        <source>sslmode &quot;%1&quot; is none of %2.</source>
        <translation>sslmode „%1“ ist keiner von %2.</translation>
    </message>
    <message>
        <source>connect_timeout &quot;%1&quot; is not a number of seconds.</source>
        <translation>connect_timeout „%1“ ist keine Anzahl Sekunden.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>%1 kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>a view</source>
        <translation>eine Ansicht</translation>
    </message>
    <message>
        <source>a table without row keys</source>
        <translation>eine Tabelle ohne Zeilenschlüssel</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 Bytes)</translation>
    </message>
    <message>
        <source>The program folder
%1
holds more than one main database, their names differing only in letter case: %2. Neither is opened, since either may hold the practice&apos;s records. Keep the one with the records as %3, move the other out of the folder, and start again.</source>
        <translation>Der Programmordner
%1
enthält mehr als eine Hauptdatenbank, deren Namen sich nur in Groß- und Kleinschreibung unterscheiden: %2. Keine wird geöffnet, da jede die Daten der Praxis enthalten kann. Behalten Sie die mit den Daten als %3, verschieben Sie die andere aus dem Ordner und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Patient numbers of %1 differ only in letter case: %2. The server keeps every number once in any letter case: renumber one patient of each in the patient editor (Data Recall), then move the database again.</source>
        <translation>Patientennummern von %1 unterscheiden sich nur in Groß- und Kleinschreibung: %2. Der Server hält jede Nummer nur einmal, gleich in welcher Schreibweise: Vergeben Sie im Patienteneditor (Datenabruf) je einem Patienten eine neue Nummer und verschieben Sie die Datenbank dann erneut.</translation>
    </message>
    <message>
        <source>The tables on %1 cannot be made or brought up to date: %2</source>
        <translation>Die Tabellen auf %1 können nicht angelegt oder auf den neuesten Stand gebracht werden: %2</translation>
    </message>
    <message>
        <source>The copied rows cannot be stored on %1: %2</source>
        <translation>Die kopierten Zeilen können auf %1 nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The database %1 holds %2 patients, %3 measurements, %4 protocols and %5 conditions already; only an empty database is filled.</source>
        <translation>Die Datenbank %1 enthält bereits %2 Patienten, %3 Messungen, %4 Protokolle und %5 Bedingungen; gefüllt wird nur eine leere Datenbank.</translation>
    </message>
    <message>
        <source>%1 of %2 holds %3 characters; at most %4 fit.</source>
        <translation>%1 von %2 enthält %3 Zeichen; höchstens %4 passen.</translation>
    </message>
    <message>
        <source>Table %1 cannot be created: %2</source>
        <translation>Die Tabelle %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>Der Tabelle %1 fehlt die Spalte %2.</translation>
    </message>
    <message>
        <source>%1.%2 cannot be read: %3</source>
        <translation>%1.%2 kann nicht gelesen werden: %3</translation>
    </message>
    <message>
        <source>%1 rows of %2 break the rule of %3 (%4)</source>
        <translation>%1 Zeilen von %2 verletzen die Regel von %3 (%4)</translation>
    </message>
    <message>
        <source>a value of at most %1 characters</source>
        <translation>ein Wert von höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>at most %1 characters</source>
        <translation>höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s: the database server %3 did not answer (is it stopped, or out of reach?)</source>
        <translation>%1: Zeitüberschreitung nach %2 s: Der Datenbankserver %3 hat nicht geantwortet (ist er angehalten oder nicht erreichbar?)</translation>
    </message>
    <message>
        <source>TORK is not installed completely! Please reinstall.</source>
        <translation>TORK ist nicht vollständig installiert! Bitte installieren Sie es erneut.</translation>
    </message>
    <message>
        <source>T.O.R.K. start-up error!</source>
        <translation>T.O.R.K.-Startfehler!</translation>
    </message>
    <message>
        <source>%1 is missing: the installation is incomplete.</source>
        <translation>%1 fehlt: Die Installation ist unvollständig.</translation>
    </message>
    <message>
        <source>These files did not belong to the database beside them and were set aside unread:
%1

Keep them until the practice&apos;s data has been checked.</source>
        <translation>Diese Dateien gehörten nicht zu der Datenbank neben ihnen und wurden ungelesen beiseitegelegt:
%1

Bewahren Sie sie auf, bis die Daten der Praxis geprüft sind.</translation>
    </message>
    <message>
        <source>Left %1 in place: %2 exists.</source>
        <translation>%1 an seinem Platz gelassen: %2 existiert.</translation>
    </message>
    <message>
        <source>Renamed %1 to %2.</source>
        <translation>%1 in %2 umbenannt.</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Made a new, empty %1 from %2.</source>
        <translation>Eine neue, leere %1 aus %2 angelegt.</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>%1 konnte nicht nach %2 kopiert werden.</translation>
    </message>
    <message>
        <source>The old database %1 could not be transferred:
%2

The main database is unchanged and %1 is kept.</source>
        <translation>Die alte Datenbank %1 konnte nicht übernommen werden:
%2

Die Hauptdatenbank ist unverändert und %1 bleibt erhalten.</translation>
    </message>
    <message>
        <source>The rows of %1 had been transferred at an earlier start.</source>
        <translation>Die Zeilen von %1 wurden bereits bei einem früheren Start übernommen.</translation>
    </message>
    <message>
        <source>Transferred %1 patients, %2 measurements, %3 protocols and %4 conditions from %5.</source>
        <translation>%1 Patienten, %2 Messungen, %3 Protokolle und %4 Bedingungen aus %5 übernommen.</translation>
    </message>
    <message>
        <source>The old layout lacked %1; those columns stay empty.</source>
        <translation>Dem alten Aufbau fehlten %1; diese Spalten bleiben leer.</translation>
    </message>
    <message>
        <source>Rebuilt the latest measurement date of every patient.</source>
        <translation>Das letzte Messdatum jedes Patienten neu ermittelt.</translation>
    </message>
    <message>
        <source>Moved %1 to %2.</source>
        <translation>%1 nach %2 verschoben.</translation>
    </message>
    <message>
        <source>The rows of %1 are in the main database, but the file could not be moved to its backup:
%2

The next start moves it; its rows are not transferred twice.</source>
        <translation>Die Zeilen von %1 sind in der Hauptdatenbank, aber die Datei konnte nicht zu ihrer Sicherung verschoben werden:
%2

Der nächste Start verschiebt sie; ihre Zeilen werden nicht zweimal übernommen.</translation>
    </message>
    <message>
        <source>The daily backup of the main database could not be written:
%1</source>
        <translation>Die tägliche Sicherung der Hauptdatenbank konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Wrote the daily backup %1.</source>
        <translation>Tägliche Sicherung %1 geschrieben.</translation>
    </message>
    <message>
        <source>Removed the older backup %1.</source>
        <translation>Ältere Sicherung %1 entfernt.</translation>
    </message>
    <message>
        <source>%1 has no table %2.</source>
        <translation>%1 hat keine Tabelle %2.</translation>
    </message>
    <message>
        <source>Connecting to the database server %1 ...</source>
        <translation>Verbindung zum Datenbankserver %1 ...</translation>
    </message>
    <message>
        <source>Made the main database&apos;s tables on the database server %1.</source>
        <translation>Die Tabellen der Hauptdatenbank auf dem Datenbankserver %1 angelegt.</translation>
    </message>
    <message>
        <source>Database server: %1</source>
        <translation>Datenbankserver: %1</translation>
    </message>
    <message>
        <source>Connected to the main database on %1 and opened the reference and system protocol databases.</source>
        <translation>Mit der Hauptdatenbank auf %1 verbunden und die Referenz- und Systemprotokoll-Datenbanken geöffnet.</translation>
    </message>
    <message>
        <source>Opened the main, reference and system protocol databases.</source>
        <translation>Haupt-, Referenz- und Systemprotokoll-Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>This user may not write into the program folder
%1
Give the folder back to this user (for example with &quot;chmod u+rwx&quot; on it) and start again.</source>
        <translation>Dieser Benutzer darf nicht in den Programmordner schreiben:
%1
Geben Sie den Ordner diesem Benutzer zurück (etwa mit „chmod u+rwx“ darauf) und starten Sie erneut.</translation>
    </message>
    <message>
        <source>This user may not read the program folder
%1
Give the folder back to this user (for example with &quot;chmod u+rwx&quot; on it) and start again.</source>
        <translation>Dieser Benutzer darf den Programmordner nicht lesen:
%1
Geben Sie den Ordner diesem Benutzer zurück (etwa mit „chmod u+rwx“ darauf) und starten Sie erneut.</translation>
    </message>
    <message>
        <source>%1 is missing from the program folder
%2
Run &quot;tork-tool db upgrade&quot; to copy the delivered databases again, or reinstall the program.</source>
        <translation>%1 fehlt im Programmordner
%2
Führen Sie „tork-tool db upgrade“ aus, um die mitgelieferten Datenbanken erneut zu kopieren, oder installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>This user may not read and write
%1
Give the file back to this user (for example with &quot;chmod u+rw&quot; on it) and start again.</source>
        <translation>Dieser Benutzer darf nicht lesen und schreiben:
%1
Geben Sie die Datei diesem Benutzer zurück (etwa mit „chmod u+rw“ darauf) und starten Sie erneut.</translation>
    </message>
    <message>
        <source>This user may not read
%1
Give the file back to this user (for example with &quot;chmod u+rw&quot; on it) and start again.</source>
        <translation>Dieser Benutzer darf nicht lesen:
%1
Geben Sie die Datei diesem Benutzer zurück (etwa mit „chmod u+rw“ darauf) und starten Sie erneut.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a database of this program. Run &quot;tork-tool db check&quot; to see what it holds, and put the latest backup in its place with &quot;tork-tool db restore&quot;.</source>
        <translation>%1 ist beschädigt oder keine Datenbank dieses Programms. Führen Sie „tork-tool db check“ aus, um zu sehen, was sie enthält, und setzen Sie mit „tork-tool db restore“ die neueste Sicherung an ihre Stelle.</translation>
    </message>
    <message>
        <source>%1 is damaged or is not the delivered database. Run &quot;tork-tool db upgrade&quot; to copy the delivered file again, or reinstall the program.</source>
        <translation>%1 ist beschädigt oder nicht die mitgelieferte Datenbank. Führen Sie „tork-tool db upgrade“ aus, um die mitgelieferte Datei erneut zu kopieren, oder installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Check that the database server is running and that this desk may connect to it, or let this desk use the program folder&apos;s own file again with &quot;tork-tool db connect --local&quot;.</source>
        <translation>Prüfen Sie, ob der Datenbankserver läuft und dieser Arbeitsplatz sich mit ihm verbinden darf, oder lassen Sie diesen Arbeitsplatz mit „tork-tool db connect --local“ wieder die eigene Datei des Programmordners verwenden.</translation>
    </message>
    <message>
        <source>T.O.R.K. database is being transferred. Please wait..</source>
        <translation>Die T.O.R.K.-Datenbank wird übernommen. Bitte warten..</translation>
    </message>
    <message>
        <source>The record of earlier transfers cannot be read: %1</source>
        <translation>Die Aufzeichnung früherer Übernahmen kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The main database cannot be written: %1</source>
        <translation>Die Hauptdatenbank kann nicht beschrieben werden: %1</translation>
    </message>
    <message>
        <source>the main database</source>
        <translation>die Hauptdatenbank</translation>
    </message>
    <message>
        <source>The latest measurement dates cannot be rebuilt: %1</source>
        <translation>Die letzten Messdaten können nicht neu ermittelt werden: %1</translation>
    </message>
    <message>
        <source>The transfer cannot be recorded in the main database: %1</source>
        <translation>Die Übernahme kann in der Hauptdatenbank nicht vermerkt werden: %1</translation>
    </message>
    <message>
        <source>The transferred rows cannot be stored in the main database: %1</source>
        <translation>Die übernommenen Zeilen können in der Hauptdatenbank nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 cannot be read, its texts are shown in English: %2</source>
        <translation>%1 kann nicht gelesen werden, die Texte werden auf Englisch angezeigt: %2</translation>
    </message>
</context>
<context>
    <name>tork::TAbortBox</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing ....</source>
        <translation>Drucken ....</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>tork::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>KA-240 Ver: 6.5.0 e</source>
        <translation>KA-240 Vers.: 6.5.0 e</translation>
    </message>
    <message>
        <source>For: </source>
        <translation>Für: </translation>
    </message>
    <message>
        <source>International English Version</source>
        <translation>Internationale Version, Deutsch</translation>
    </message>
    <message>
        <source>Service Tel: </source>
        <translation>Service-Tel.: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>URL: </translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Device SerialNo:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>Hardware-Version:</translation>
    </message>
    <message>
        <source>Measurement Counter:</source>
        <translation>Messungszähler:</translation>
    </message>
    <message>
        <source>Made in the European Union</source>
        <translation>Hergestellt in der Europäischen Union</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tork::TKaCmp</name>
    <message>
        <source>Meridian Energy Comparison</source>
        <translation>Vergleich der Meridianenergie</translation>
    </message>
    <message>
        <source>Comparison chart: the held measurement; no stored one chosen yet</source>
        <translation>Vergleichsdiagramm: die aktuelle Messung; noch keine gespeicherte gewählt</translation>
    </message>
    <message>
        <source>Meridian Energy Trend</source>
        <translation>Verlauf der Meridianenergie</translation>
    </message>
    <message>
        <source>Meridian Energy Comparison Chart</source>
        <translation>Vergleichsdiagramm der Meridianenergie</translation>
    </message>
    <message>
        <source>&amp;Comparison</source>
        <translation>&amp;Vergleich</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Double click Measurement Value Record to load comparison data.</source>
        <translation>Doppelklicken Sie eine Messung, um sie zum Vergleich zu laden.</translation>
    </message>
    <message>
        <source>Meridian Energy Trend of %1  %2</source>
        <translation>Verlauf der Meridianenergie von %1  %2</translation>
    </message>
    <message>
        <source>Comparison chart: the held measurement, energy %1 uA, above the stored one of %2, energy %3 uA</source>
        <translation>Vergleichsdiagramm: die aktuelle Messung, Energie %1 uA, über der gespeicherten vom %2, Energie %3 uA</translation>
    </message>
    <message>
        <source>Print Trend Report</source>
        <translation>Verlaufsbericht drucken</translation>
    </message>
    <message>
        <source>Print Comparison Report</source>
        <translation>Vergleichsbericht drucken</translation>
    </message>
</context>
<context>
    <name>tork::TKaCust</name>
    <message>
        <source>User &amp;Name 1:</source>
        <translation>Benutzer&amp;name 1:</translation>
    </message>
    <message>
        <source>(This caption will be displayed at the bottom of the main menu.)</source>
        <translation>(Diese Beschriftung erscheint unten im Hauptfenster.)</translation>
    </message>
    <message>
        <source>User Na&amp;me 2:</source>
        <translation>Benutzerna&amp;me 2:</translation>
    </message>
    <message>
        <source>(This caption will be printed as the title of the report.)</source>
        <translation>(Diese Beschriftung wird als Titel des Berichts gedruckt.)</translation>
    </message>
    <message>
        <source>User &amp;Data 1:</source>
        <translation>Benutzer&amp;daten 1:</translation>
    </message>
    <message>
        <source>(This heading will be displayed at the second line of the report title.)</source>
        <translation>(Diese Überschrift erscheint in der zweiten Zeile des Berichtstitels.)</translation>
    </message>
    <message>
        <source>User Da&amp;ta 2:</source>
        <translation>Benutzerda&amp;ten 2:</translation>
    </message>
    <message>
        <source>(This heading will be displayed at the third line of the report title.)</source>
        <translation>(Diese Überschrift erscheint in der dritten Zeile des Berichtstitels.)</translation>
    </message>
    <message>
        <source>User Information Setup</source>
        <translation>Benutzereinstellungen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save entered data</source>
        <translation>Eingaben speichern</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      Be&amp;enden      </translation>
    </message>
    <message>
        <source>Exit User Setup menu</source>
        <translation>Benutzereinstellungen schließen</translation>
    </message>
    <message>
        <source>&amp;User Setup</source>
        <translation>&amp;Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Enter desired title captions</source>
        <translation>Gewünschte Titel eingeben</translation>
    </message>
    <message>
        <source>Func &amp;%1</source>
        <translation>Fkt. &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>&amp;Verknüpfungen</translation>
    </message>
    <message>
        <source>Access other applications/programs.</source>
        <translation>Andere Anwendungen und Programme starten.</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache der Arbeitsumgebung</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>(The program speaks the chosen language from its next start.)</source>
        <translation>(Das Programm verwendet die gewählte Sprache ab dem nächsten Start.)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language of the windows and the printed reports</source>
        <translation>Die Sprache der Fenster und der gedruckten Berichte</translation>
    </message>
    <message>
        <source>The settings could not be saved:
</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden:
</translation>
    </message>
</context>
<context>
    <name>tork::TKaDgcF</name>
    <message>
        <source>  CPDM</source>
        <translation>  CPDM</translation>
    </message>
    <message>
        <source>  Channel   Electrode</source>
        <translation>  Kanal   Elektrode</translation>
    </message>
    <message>
        <source>Previous Cal. Date:</source>
        <translation>Letzte Kalibrierung:</translation>
    </message>
    <message>
        <source>SDV-L:</source>
        <translation>SDV-L:</translation>
    </message>
    <message>
        <source>SDV-H:</source>
        <translation>SDV-H:</translation>
    </message>
    <message>
        <source>Digital Calibration System</source>
        <translation>Digitales Kalibriersystem</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>Calibration &amp;Mode </source>
        <translation>Kalibrier&amp;modus </translation>
    </message>
    <message>
        <source>Sound &amp;Effect</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Normal phase lamp</source>
        <translation>Lampe Normalphase</translation>
    </message>
    <message>
        <source>High phase lamp</source>
        <translation>Lampe Hochphase</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>Haltelampe %1</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hi calibration index</source>
        <translation>Kalibrierindex hoch</translation>
    </message>
    <message>
        <source>Normal calibration index</source>
        <translation>Kalibrierindex normal</translation>
    </message>
    <message>
        <source>High Potential</source>
        <translation>Hochpotential</translation>
    </message>
    <message>
        <source>Normal Potential</source>
        <translation>Normalpotential</translation>
    </message>
    <message>
        <source> bar</source>
        <translation> Balken</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> Anzeige</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>A calibration is running. Wait for it to end or press Stop, then close the window.</source>
        <translation>Eine Kalibrierung läuft. Warten Sie ihr Ende ab oder drücken Sie Stopp, dann schließen Sie das Fenster.</translation>
    </message>
</context>
<context>
    <name>tork::TKaFile</name>
    <message>
        <source>This function will export data in the T.O.R.K. directory into the designated directory. </source>
        <translation>Diese Funktion exportiert Daten aus dem T.O.R.K.-Ordner in den angegebenen Ordner. </translation>
    </message>
    <message>
        <source>This function will import data from the designated directory into the T.O.R.K. directory.</source>
        <translation>Diese Funktion importiert Daten aus dem angegebenen Ordner in den T.O.R.K.-Ordner.</translation>
    </message>
    <message>
        <source>File Import and Export</source>
        <translation>Datei-Import und -Export</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export selected data to a designated directory</source>
        <translation>Ausgewählte Daten in einen bestimmten Ordner exportieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import data into T.O.R.K.</source>
        <translation>Daten in T.O.R.K. importieren</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>&amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Write the patients and their measurements as CSV files into the designated directory</source>
        <translation>Die Patienten und ihre Messungen als CSV-Dateien in den angegebenen Ordner schreiben</translation>
    </message>
    <message>
        <source>Exp&amp;ort FHIR…</source>
        <translation>FHIR exp&amp;ortieren…</translation>
    </message>
    <message>
        <source>Write the patients and their finished measurements as a FHIR bundle for a clinic records system</source>
        <translation>Die Patienten und ihre abgeschlossenen Messungen als FHIR-Bündel für ein Praxis- oder Kliniksystem schreiben</translation>
    </message>
    <message>
        <source>Import F&amp;HIR…</source>
        <translation>F&amp;HIR importieren…</translation>
    </message>
    <message>
        <source>Add or update patients from a FHIR file of a clinic records system</source>
        <translation>Patienten aus einer FHIR-Datei eines Praxis- oder Kliniksystems hinzufügen oder aktualisieren</translation>
    </message>
    <message>
        <source>Export FHIR</source>
        <translation>FHIR exportieren</translation>
    </message>
    <message>
        <source>Import FHIR</source>
        <translation>FHIR importieren</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      Be&amp;enden      </translation>
    </message>
    <message>
        <source>Exit File Import and Export menu</source>
        <translation>Import und Export schließen</translation>
    </message>
    <message>
        <source>T.O.R.K. Directory:</source>
        <translation>T.O.R.K.-Ordner:</translation>
    </message>
    <message>
        <source>Customized &amp;Therapy Data </source>
        <translation>Eigene &amp;Therapiedaten </translation>
    </message>
    <message>
        <source>Patient &amp;Data</source>
        <translation>&amp;Patientendaten</translation>
    </message>
    <message>
        <source>CSV files with the analysis &amp;figures of each finished measurement</source>
        <translation>CSV-Dateien mit den Analyse&amp;werten jeder abgeschlossenen Messung</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source> Data To Be Exported  </source>
        <translation> Zu exportierende Daten  </translation>
    </message>
    <message>
        <source>Export to the following location:</source>
        <translation>Exportieren nach:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Ex&amp;port</source>
        <translation>Ex&amp;port</translation>
    </message>
    <message>
        <source>Exchange files</source>
        <translation>Austauschdateien</translation>
    </message>
    <message>
        <source> Import Mode  </source>
        <translation> Importart  </translation>
    </message>
    <message>
        <source>&amp;Add to Existing Database</source>
        <translation>Zur vorhandenen Datenbank &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Replace Existing Database</source>
        <translation>Vorhandene Datenbank &amp;ersetzen</translation>
    </message>
    <message>
        <source>Import from the following location:</source>
        <translation>Importieren aus:</translation>
    </message>
    <message>
        <source> Source Data to be Imported </source>
        <translation> Zu importierende Quelldaten </translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mport</translation>
    </message>
    <message>
        <source>Export choices</source>
        <translation>Exportauswahl</translation>
    </message>
    <message>
        <source>Import choices</source>
        <translation>Importauswahl</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>%1 in
%2
will be replaced. Proceed?</source>
        <translation>%1 in
%2
wird ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>Export CSV to the folder</source>
        <translation>CSV exportieren in den Ordner</translation>
    </message>
    <message>
        <source>%1 and %2 in
%3
will be replaced. Proceed?</source>
        <translation>%1 und %2 in
%3
werden ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>CSV export successful!! %1 patients and %2 measurements were written to %3 and %4 in
%5</source>
        <translation>CSV-Export erfolgreich! %1 Patienten und %2 Messungen wurden in %3 und %4 geschrieben, in
%5</translation>
    </message>
    <message>
        <source>CSV export error!! %1 Please try again after resolving the problem.</source>
        <translation>CSV-Export fehlgeschlagen! %1 Bitte beheben Sie das Problem und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>FHIR export successful!! %1 patients and %2 measurements%3 were written to %4.</source>
        <translation>FHIR-Export erfolgreich! %1 Patienten und %2 Messungen%3 wurden in %4 geschrieben.</translation>
    </message>
    <message>
        <source> %1 unfinished measurements were left out.</source>
        <translation> %1 nicht abgeschlossene Messungen wurden ausgelassen.</translation>
    </message>
    <message>
        <source>FHIR export error!! %1 Please try again after resolving the problem.</source>
        <translation>FHIR-Export fehlgeschlagen! %1 Bitte beheben Sie das Problem und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>
Proceed?</source>
        <translation>
Fortfahren?</translation>
    </message>
    <message>
        <source>FHIR import successful!! %1 patients added, %2 updated.</source>
        <translation>FHIR-Import erfolgreich! %1 Patienten hinzugefügt, %2 aktualisiert.</translation>
    </message>
    <message>
        <source>FHIR import error!! %1 was not imported; nothing changed:
%2</source>
        <translation>FHIR-Import fehlgeschlagen! %1 wurde nicht importiert; nichts wurde geändert:
%2</translation>
    </message>
</context>
<context>
    <name>tork::TKaForm</name>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>  Measure  </source>
        <translation>  Messen  </translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>&amp;Messen</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>R&amp;eference</source>
        <translation>R&amp;eferenz</translation>
    </message>
    <message>
        <source>Therapy Setup</source>
        <translation>Therapie einrichten</translation>
    </message>
    <message>
        <source>&amp;Therapy setup</source>
        <translation>&amp;Therapie einrichten</translation>
    </message>
    <message>
        <source>DCS Calibrate</source>
        <translation>DCS-Kalibrierung</translation>
    </message>
    <message>
        <source>DCS &amp;Calibrate</source>
        <translation>DCS &amp;kalibrieren</translation>
    </message>
    <message>
        <source>Data Recall</source>
        <translation>Daten abrufen</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>&amp;Abrufen</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>Import/Export</translation>
    </message>
    <message>
        <source>&amp;Import/Export</source>
        <translation>&amp;Import/Export</translation>
    </message>
    <message>
        <source>    Quit    </source>
        <translation>    Beenden    </translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;User Setup</source>
        <translation>&amp;Benutzereinstellungen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>%1 KA-240 Version 6.5.0</source>
        <translation>%1 KA-240 Version 6.5.0</translation>
    </message>
    <message>
        <source>Are you sure you want to exit %1</source>
        <translation>Soll %1 wirklich beendet werden?</translation>
    </message>
    <message>
        <source>%1 is off-line! Please reconnect the device.</source>
        <translation>%1 ist nicht verbunden! Bitte das Gerät wieder anschließen.</translation>
    </message>
    <message>
        <source>%1 is on-line.</source>
        <translation>%1 ist verbunden.</translation>
    </message>
    <message>
        <source>%1 is off-line !!</source>
        <translation>%1 ist nicht verbunden!</translation>
    </message>
</context>
<context>
    <name>tork::TKaMsag</name>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tork::TKaProM</name>
    <message>
        <source>Protocol Addition and Revision</source>
        <translation>Protokoll anlegen und ändern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save protocol and exit</source>
        <translation>Protokoll speichern und schließen</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      Be&amp;enden      </translation>
    </message>
    <message>
        <source>Abort and exit</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Protocol &amp;No:</source>
        <translation>Protokoll-&amp;Nr.:</translation>
    </message>
    <message>
        <source>(Do not repeat a previous number)</source>
        <translation>(Keine schon vergebene Nummer verwenden)</translation>
    </message>
    <message>
        <source>Protocol N&amp;ame:</source>
        <translation>Protokoll-N&amp;ame:</translation>
    </message>
    <message>
        <source>&amp;Therapy Description</source>
        <translation>&amp;Therapiebeschreibung</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Ratio of &amp;Original ( 1 : 1 )</source>
        <translation>&amp;Originalgröße ( 1 : 1 )</translation>
    </message>
    <message>
        <source>Funct &amp;%1</source>
        <translation>Fkt. &amp;%1</translation>
    </message>
    <message>
        <source>Protocol number is already taken and named [ </source>
        <translation>Die Protokollnummer ist bereits vergeben, Name [ </translation>
    </message>
    <message>
        <source> ]!!Please input a new number.</source>
        <translation> ]! Bitte eine neue Nummer eingeben.</translation>
    </message>
    <message>
        <source>The protocol could not be saved:
</source>
        <translation>Das Protokoll konnte nicht gespeichert werden:
</translation>
    </message>
</context>
<context>
    <name>tork::TKaProf</name>
    <message>
        <source>Customized Therapy</source>
        <translation>Eigene Therapien</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Protocol No.</source>
        <translation>Protokoll-Nr.</translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation>Protokollname</translation>
    </message>
    <message>
        <source>MUST</source>
        <translation>MUSS</translation>
    </message>
    <message>
        <source>Condition Name</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Therap&amp;y Description</source>
        <translation>Therapie&amp;beschreibung</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>Bearbei&amp;ten</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>Modify Picture Database</source>
        <translation>Bild in der Datenbank ändern</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Clear The Picture</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Scaled 1 : 1</source>
        <translation>Maßstab 1 : 1</translation>
    </message>
    <message>
        <source>Scaled  1 : 1</source>
        <translation>Maßstab  1 : 1</translation>
    </message>
    <message>
        <source>Function Key:</source>
        <translation>Funktionstaste:</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source> Protocol Data </source>
        <translation> Protokolldaten </translation>
    </message>
    <message>
        <source>M&amp;UST</source>
        <translation>&amp;MUSS</translation>
    </message>
    <message>
        <source>&amp;PTC No:</source>
        <translation>&amp;Prot.-Nr.:</translation>
    </message>
    <message>
        <source>PTC Na&amp;me:</source>
        <translation>Prot.-Na&amp;me:</translation>
    </message>
    <message>
        <source>Condition &amp;Name:</source>
        <translation>Bedingungs&amp;name:</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <translation>Be&amp;schreibung:</translation>
    </message>
    <message>
        <source>[Inquire Mode]</source>
        <translation>[Ansehen]</translation>
    </message>
    <message>
        <source>[Append Mode]</source>
        <translation>[Anfügen]</translation>
    </message>
    <message>
        <source>[Edit Mode]</source>
        <translation>[Bearbeiten]</translation>
    </message>
    <message>
        <source>The condition could not be saved:
</source>
        <translation>Die Bedingung konnte nicht gespeichert werden:
</translation>
    </message>
    <message>
        <source>[Delete Mode]</source>
        <translation>[Löschen]</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this %1? [ </source>
        <translation>Soll %1 wirklich gelöscht werden? [ </translation>
    </message>
    <message>
        <source>condition</source>
        <translation>die Bedingung</translation>
    </message>
    <message>
        <source>The condition could not be deleted:
</source>
        <translation>Die Bedingung konnte nicht gelöscht werden:
</translation>
    </message>
    <message>
        <source>[Inquire mode]</source>
        <translation>[Ansehen]</translation>
    </message>
    <message>
        <source>protocol</source>
        <translation>das Protokoll</translation>
    </message>
    <message>
        <source>The protocol could not be deleted:
</source>
        <translation>Das Protokoll konnte nicht gelöscht werden:
</translation>
    </message>
    <message>
        <source>&amp;Add PTC</source>
        <translation>Prot. &amp;neu</translation>
    </message>
    <message>
        <source>Add new protocol</source>
        <translation>Neues Protokoll anlegen</translation>
    </message>
    <message>
        <source>&amp;Edit PTC</source>
        <translation>Prot. &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Edit selected protocol</source>
        <translation>Gewähltes Protokoll bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete PTC</source>
        <translation>Prot. &amp;löschen</translation>
    </message>
    <message>
        <source>Delete selected protocol</source>
        <translation>Gewähltes Protokoll löschen</translation>
    </message>
    <message>
        <source>Add &amp;CND</source>
        <translation>Bed. ne&amp;u</translation>
    </message>
    <message>
        <source>Add new condition</source>
        <translation>Neue Bedingung anlegen</translation>
    </message>
    <message>
        <source>Ed&amp;it CND</source>
        <translation>Bed. bearbe&amp;iten</translation>
    </message>
    <message>
        <source>Edit selected condition</source>
        <translation>Gewählte Bedingung bearbeiten</translation>
    </message>
    <message>
        <source>De&amp;lete CND</source>
        <translation>Bed. lösc&amp;hen</translation>
    </message>
    <message>
        <source>Delete selected condition</source>
        <translation>Gewählte Bedingung löschen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirm addition/change</source>
        <translation>Anlegen oder Ändern bestätigen</translation>
    </message>
    <message>
        <source>A&amp;bort</source>
        <translation>A&amp;bbrechen</translation>
    </message>
    <message>
        <source>Abort action</source>
        <translation>Vorgang abbrechen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Exit this menu</source>
        <translation>Dieses Fenster schließen</translation>
    </message>
</context>
<context>
    <name>tork::TKaREdit</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>     E&amp;xit     </source>
        <translation>     Be&amp;enden     </translation>
    </message>
    <message>
        <source>Abort and exit</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>D.O.B known</source>
        <translation>Geburtsdatum bekannt</translation>
    </message>
    <message>
        <source>Ma&amp;le</source>
        <translation>&amp;männlich</translation>
    </message>
    <message>
        <source>Fe&amp;male</source>
        <translation>&amp;weiblich</translation>
    </message>
    <message>
        <source>(required)</source>
        <translation>(Pflichtfeld)</translation>
    </message>
    <message>
        <source>&amp;Gender </source>
        <translation>&amp;Geschlecht </translation>
    </message>
    <message>
        <source>&amp;No:</source>
        <translation>&amp;Nr.:</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>N&amp;ame:</translation>
    </message>
    <message>
        <source>&amp;Tel No:</source>
        <translation>&amp;Telefon:</translation>
    </message>
    <message>
        <source>Add&amp;ress:</source>
        <translation>Ad&amp;resse:</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>&amp;E-Mail:</translation>
    </message>
    <message>
        <source>Mo&amp;bile Phone:</source>
        <translation>Mo&amp;biltelefon:</translation>
    </message>
    <message>
        <source>&amp;Fax No:</source>
        <translation>&amp;Fax:</translation>
    </message>
    <message>
        <source>MEM&amp;O</source>
        <translation>N&amp;OTIZ</translation>
    </message>
    <message>
        <source>Edit Patient Record</source>
        <translation>Patienten bearbeiten</translation>
    </message>
    <message>
        <source>Edit patient&apos;s basic data. Please select &quot;Save&quot; to confirm.</source>
        <translation>Stammdaten des Patienten bearbeiten. Mit „Speichern“ bestätigen.</translation>
    </message>
    <message>
        <source>Add New Patient</source>
        <translation>Neuen Patienten anlegen</translation>
    </message>
    <message>
        <source>Number and gender are required.</source>
        <translation>Nummer und Geschlecht sind Pflichtangaben.</translation>
    </message>
    <message>
        <source>The patient number could not be checked:
</source>
        <translation>Die Patientennummer konnte nicht geprüft werden:
</translation>
    </message>
    <message>
        <source>The patient record could not be saved:
</source>
        <translation>Der Patient konnte nicht gespeichert werden:
</translation>
    </message>
</context>
<context>
    <name>tork::TKaStatu</name>
    <message>
        <source>None!</source>
        <translation>Keins!</translation>
    </message>
    <message>
        <source>USB Status</source>
        <translation>USB-Status</translation>
    </message>
    <message>
        <source>%1 of 7 lit, %2</source>
        <translation>%1 von 7 leuchten, %2</translation>
    </message>
    <message>
        <source>Device Mdl:</source>
        <translation>Gerätemodell:</translation>
    </message>
    <message>
        <source>USB Status:</source>
        <translation>USB-Status:</translation>
    </message>
    <message>
        <source>Serial Num:</source>
        <translation>Seriennr.:</translation>
    </message>
    <message>
        <source>Hardware Ver:</source>
        <translation>Hardware-Vers.:</translation>
    </message>
    <message>
        <source>Check progress</source>
        <translation>Prüffortschritt</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>USB Status Error!</source>
        <translation>USB-Statusfehler!</translation>
    </message>
    <message>
        <source>USB connection error</source>
        <translation>USB-Verbindungsfehler</translation>
    </message>
    <message>
        <source>Please check your USB interface cable.</source>
        <translation>Bitte das USB-Kabel prüfen.</translation>
    </message>
    <message>
        <source>Cannot find T.O.R.K. Please check your USB interface cable and power status.</source>
        <translation>T.O.R.K. wurde nicht gefunden. Bitte USB-Kabel und Stromversorgung prüfen.</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
</context>
<context>
    <name>tork::TKaadv</name>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Ryodoraku</source>
        <translation>Ryodoraku</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Dietary Regimen</source>
        <translation>Ernährung</translation>
    </message>
    <message>
        <source>Meridian References</source>
        <translation>Meridian-Referenz</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      Be&amp;enden      </translation>
    </message>
    <message>
        <source>Exit this function</source>
        <translation>Diese Funktion schließen</translation>
    </message>
    <message>
        <source>&amp;Meridian</source>
        <translation>&amp;Meridian</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Ryodoraku</source>
        <translation>&amp;Ryodoraku</translation>
    </message>
    <message>
        <source>&amp;Protocols</source>
        <translation>&amp;Protokolle</translation>
    </message>
    <message>
        <source>&amp;Dietary Regimen</source>
        <translation>&amp;Ernährung</translation>
    </message>
    <message>
        <source>Click on the desired Meridian for related data.</source>
        <translation>Klicken Sie auf einen Meridian, um seine Angaben zu sehen.</translation>
    </message>
    <message>
        <source>%1 text %2 of %3</source>
        <translation>%1, Text %2 von %3</translation>
    </message>
</context>
<context>
    <name>tork::TKaany</name>
    <message>
        <source>Acupunct&amp;ure</source>
        <translation>Akupunkt&amp;ur</translation>
    </message>
    <message>
        <source>Suggested treatment protocols</source>
        <translation>Empfohlene Behandlungsprotokolle</translation>
    </message>
    <message>
        <source>&amp;Herbs</source>
        <translation>&amp;Kräuter</translation>
    </message>
    <message>
        <source>Single and compound herbal remedies</source>
        <translation>Einzel- und Mischrezepturen aus Kräutern</translation>
    </message>
    <message>
        <source>Acupre&amp;ssure</source>
        <translation>Akupre&amp;ssur</translation>
    </message>
    <message>
        <source>Tui Na techniques</source>
        <translation>Tuina-Techniken</translation>
    </message>
    <message>
        <source>N&amp;utrition</source>
        <translation>Nahr&amp;ungsergänzung</translation>
    </message>
    <message>
        <source>Vitamins, Minerals and Supplements</source>
        <translation>Vitamine, Mineralstoffe und Nahrungsergänzung</translation>
    </message>
    <message>
        <source>Cont&amp;raind.</source>
        <translation>Kont&amp;raind.</translation>
    </message>
    <message>
        <source>Contraindications</source>
        <translation>Kontraindikationen</translation>
    </message>
    <message>
        <source>&amp;Soup</source>
        <translation>&amp;Suppe</translation>
    </message>
    <message>
        <source>Herbal Medicine Soup</source>
        <translation>Kräutersuppe</translation>
    </message>
    <message>
        <source>&amp;Herb Tea</source>
        <translation>&amp;Kräutertee</translation>
    </message>
    <message>
        <source>Teas with therapeutic properties</source>
        <translation>Tees mit Heilwirkung</translation>
    </message>
    <message>
        <source>&amp;Massage</source>
        <translation>&amp;Massage</translation>
    </message>
    <message>
        <source>Massages that relieve and soothe</source>
        <translation>Lösende und beruhigende Massagen</translation>
    </message>
    <message>
        <source>Analysis is gender-sensitive.</source>
        <translation>Die Analyse berücksichtigt das Geschlecht.</translation>
    </message>
    <message>
        <source>Average body energy data varies with each individual patient.</source>
        <translation>Die mittlere Körperenergie ist von Patient zu Patient verschieden.</translation>
    </message>
    <message>
        <source>Select desired diagnosis category.</source>
        <translation>Wählen Sie die gewünschte Diagnosekategorie.</translation>
    </message>
    <message>
        <source>Record patient symptoms and remedial dispositions.</source>
        <translation>Beschwerden des Patienten und Behandlungsmaßnahmen festhalten.</translation>
    </message>
    <message>
        <source>Select your preferences before printing.</source>
        <translation>Wählen Sie vor dem Drucken Ihre Einstellungen.</translation>
    </message>
    <message>
        <source>Data Analysis</source>
        <translation>Datenanalyse</translation>
    </message>
    <message>
        <source>&amp;Energy Report</source>
        <translation>&amp;Energiebericht</translation>
    </message>
    <message>
        <source>Body energy and five element reports</source>
        <translation>Berichte zu Körperenergie und Fünf Elementen</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>Dia&amp;gramme</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>Pro&amp;tocols</source>
        <translation>&amp;Protokolle</translation>
    </message>
    <message>
        <source>&amp;Dietary</source>
        <translation>Ernä&amp;hrung</translation>
    </message>
    <message>
        <source>Applicati&amp;ons</source>
        <translation>An&amp;wendungen</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Pr&amp;int    </source>
        <translation>Dru&amp;cken    </translation>
    </message>
    <message>
        <source>Print preferences</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Meas. Date</source>
        <translation>Messdatum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>History Records</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>No:</source>
        <translation>Nr.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>D.O.B.</source>
        <translation>Geb.</translation>
    </message>
    <message>
        <source>Tel No.:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Potential:</source>
        <translation>Potential:</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>HI Potential</source>
        <translation>Hochpotential</translation>
    </message>
    <message>
        <source>Energetic Composite Index E.C.I.</source>
        <translation>Energetischer Gesamtindex E.C.I.</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> Aus</translation>
    </message>
    <message>
        <source>  E.C.I.</source>
        <translation>  E.C.I.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source> Body Energy and Mental State  </source>
        <translation> Körperenergie und psychischer Zustand  </translation>
    </message>
    <message>
        <source>Energy Average:</source>
        <translation>Energiemittel:</translation>
    </message>
    <message>
        <source>Body Energy:</source>
        <translation>Körperenergie:</translation>
    </message>
    <message>
        <source>Mental state:</source>
        <translation>Psychischer Zustand:</translation>
    </message>
    <message>
        <source>Musculoskeletal system:</source>
        <translation>Bewegungsapparat:</translation>
    </message>
    <message>
        <source>Metabolism function:</source>
        <translation>Stoffwechselfunktion:</translation>
    </message>
    <message>
        <source>Autonomic nerves balance:</source>
        <translation>Vegetatives Gleichgewicht:</translation>
    </message>
    <message>
        <source>Meridian scores</source>
        <translation>Meridianwerte</translation>
    </message>
    <message>
        <source>Values / &amp;Quality</source>
        <translation>Werte / &amp;Qualität</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Mittel:</translation>
    </message>
    <message>
        <source>Measurement Date:</source>
        <translation>Messdatum:</translation>
    </message>
    <message>
        <source>Measurement Time:</source>
        <translation>Messzeit:</translation>
    </message>
    <message>
        <source>Measurement Age:</source>
        <translation>Alter bei Messung:</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Chart variant %1</source>
        <translation>Diagrammvariante %1</translation>
    </message>
    <message>
        <source>Energy Low</source>
        <translation>Energie niedrig</translation>
    </message>
    <message>
        <source>Analysis List</source>
        <translation>Analyseliste</translation>
    </message>
    <message>
        <source>Detailed Explanation</source>
        <translation>Ausführliche Erläuterung</translation>
    </message>
    <message>
        <source>Ryodoraku Analysis</source>
        <translation>Ryodoraku-Analyse</translation>
    </message>
    <message>
        <source>Integrated Analysis</source>
        <translation>Gesamtanalyse</translation>
    </message>
    <message>
        <source>Symptoms and notes</source>
        <translation>Beschwerden und Notizen</translation>
    </message>
    <message>
        <source>The patient&apos;s measurements cannot be read:
</source>
        <translation>Die Messungen des Patienten können nicht gelesen werden:
</translation>
    </message>
    <message>
        <source>HI (extended method)</source>
        <translation>HOCH (erweiterte Methode)</translation>
    </message>
    <message>
        <source>NRM (normal method)</source>
        <translation>NORM (Normalmethode)</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source> / Down</source>
        <translation> / Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source> / Right</source>
        <translation> / Rechts</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>Yin</translation>
    </message>
    <message>
        <source> / Yang</source>
        <translation> / Yang</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source> / Low</source>
        <translation> / Niedrig</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>AVG.</source>
        <translation>MITTEL</translation>
    </message>
    <message>
        <source>Data Quality Score</source>
        <translation>Qualität der Werte</translation>
    </message>
    <message>
        <source>Meridian Energy Values</source>
        <translation>Meridian-Energiewerte</translation>
    </message>
    <message>
        <source>Integrated Index</source>
        <translation>Gesamtindex</translation>
    </message>
    <message>
        <source>Meridians Index</source>
        <translation>Meridian-Index</translation>
    </message>
    <message>
        <source>The measurement could not be read again:
</source>
        <translation>Die Messung konnte nicht erneut gelesen werden:
</translation>
    </message>
    <message>
        <source>The notes could not be saved:
</source>
        <translation>Die Notizen konnten nicht gespeichert werden:
</translation>
    </message>
</context>
<context>
    <name>tork::TKadec</name>
    <message>
        <source>Sou&amp;nd Effect</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>Measurement P&amp;otential</source>
        <translation>Mess&amp;potential</translation>
    </message>
    <message>
        <source>Measurement location &amp;Graphic</source>
        <translation>Bil&amp;d der Messstelle</translation>
    </message>
    <message>
        <source>Met&amp;hod of Measurement</source>
        <translation>Messmet&amp;hode</translation>
    </message>
    <message>
        <source>Measurement channe&amp;l</source>
        <translation>Mess&amp;kanal</translation>
    </message>
    <message>
        <source>Meridian Value:</source>
        <translation>Meridianwert:</translation>
    </message>
    <message>
        <source>Compensated Value:</source>
        <translation>Kompensierter Wert:</translation>
    </message>
    <message>
        <source>Value Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>Mittel:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Messstelle:</translation>
    </message>
    <message>
        <source>Meridian Name:</source>
        <translation>Meridian:</translation>
    </message>
    <message>
        <source>Point Name:</source>
        <translation>Punkt:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>Next Point:</source>
        <translation>Nächster Punkt:</translation>
    </message>
    <message>
        <source>Patient No:</source>
        <translation>Patienten-Nr.:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Measurement Date:</source>
        <translation>Messdatum:</translation>
    </message>
    <message>
        <source>Measurement Time:</source>
        <translation>Messzeit:</translation>
    </message>
    <message>
        <source>Measurement Age:</source>
        <translation>Alter bei Messung:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Kombiniert</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Left Foot</source>
        <translation>Linker Fuß</translation>
    </message>
    <message>
        <source>Right Foot</source>
        <translation>Rechter Fuß</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Meridian Measurement</source>
        <translation>Meridianmessung</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>&amp;Analysieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>Spei&amp;chern</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>Abr&amp;ufen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>Ma&amp;nuell</translation>
    </message>
    <message>
        <source>Com&amp;pare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Value table</source>
        <translation>Wertetabelle</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Measurement Point</source>
        <translation>Messpunkt</translation>
    </message>
    <message>
        <source>Start this point</source>
        <translation>Diesen Punkt messen</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>Balken %1</translation>
    </message>
    <message>
        <source>Stability:</source>
        <translation>Stabilität:</translation>
    </message>
    <message>
        <source>Stability</source>
        <translation>Stabilität</translation>
    </message>
    <message>
        <source>Sens&amp;itivity:</source>
        <translation>Empf&amp;indlichkeit:</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>Patient</translation>
    </message>
    <message>
        <source>NRM Potential</source>
        <translation>Normalpotential</translation>
    </message>
    <message>
        <source>Hi Potential</source>
        <translation>Hochpotential</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>CPDM</source>
        <translation>CPDM</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>Kanal 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>Kanal 2</translation>
    </message>
    <message>
        <source>Mal&amp;e</source>
        <translation>&amp;männlich</translation>
    </message>
    <message>
        <source>Femal&amp;e</source>
        <translation>&amp;weiblich</translation>
    </message>
    <message>
        <source>Gender: %1</source>
        <translation>Geschlecht: %1</translation>
    </message>
    <message>
        <source>Data Q&amp;uality Score</source>
        <translation>&amp;Qualität</translation>
    </message>
    <message>
        <source>Meridian Energy Val&amp;ues</source>
        <translation>&amp;Energiewerte</translation>
    </message>
    <message>
        <source>: not measured</source>
        <translation>: nicht gemessen</translation>
    </message>
    <message>
        <source>: quality %1</source>
        <translation>: Qualität %1</translation>
    </message>
    <message>
        <source>: %1 uA</source>
        <translation>: %1 uA</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>The measurement stops after the current point.</source>
        <translation>Die Messung endet nach dem aktuellen Punkt.</translation>
    </message>
    <message>
        <source>%1 Sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the table values?
This action will not affect saved measurements.</source>
        <translation>Sollen die Werte der Tabelle wirklich gelöscht werden?
Gespeicherte Messungen bleiben davon unberührt.</translation>
    </message>
    <message>
        <source>A measurement is running. Press Stop to end it, then close the window.</source>
        <translation>Eine Messung läuft. Beenden Sie sie mit Stopp, dann schließen Sie das Fenster.</translation>
    </message>
</context>
<context>
    <name>tork::TKamnu</name>
    <message>
        <source> Please input value between 0.1 - 200.0. Value outside of the range will be invalid.</source>
        <translation> Bitte Werte zwischen 0,1 und 200,0 eingeben. Werte außerhalb dieses Bereichs sind ungültig.</translation>
    </message>
    <message>
        <source>    &amp;Save    </source>
        <translation>    &amp;Speichern    </translation>
    </message>
    <message>
        <source>Save entered values and exit</source>
        <translation>Eingegebene Werte speichern und schließen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear table values</source>
        <translation>Tabellenwerte löschen</translation>
    </message>
    <message>
        <source>    E&amp;xit    </source>
        <translation>    Be&amp;enden    </translation>
    </message>
    <message>
        <source>Abort and exit this menu</source>
        <translation>Abbrechen und dieses Fenster schließen</translation>
    </message>
    <message>
        <source>Meridian energy values</source>
        <translation>Meridian-Energiewerte</translation>
    </message>
    <message>
        <source>Measurement date known</source>
        <translation>Messdatum bekannt</translation>
    </message>
    <message>
        <source>NRM</source>
        <translation>NORM</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source> Measuring potential  </source>
        <translation> Messpotential  </translation>
    </message>
    <message>
        <source>Measurement &amp;Date:</source>
        <translation>Mess&amp;datum:</translation>
    </message>
    <message>
        <source>Measurement T&amp;ime:</source>
        <translation>Mess&amp;zeit:</translation>
    </message>
    <message>
        <source>&amp;Potential  </source>
        <translation>&amp;Potential  </translation>
    </message>
    <message>
        <source>Patient symptoms and &amp;notes</source>
        <translation>Beschwerden und &amp;Notizen</translation>
    </message>
    <message>
        <source>Patient symptoms and notes</source>
        <translation>Beschwerden und Notizen</translation>
    </message>
    <message>
        <source>Modify Meridian Energy Value</source>
        <translation>Meridian-Energiewerte ändern</translation>
    </message>
    <message>
        <source>Modify meridian energy values</source>
        <translation>Meridian-Energiewerte ändern</translation>
    </message>
    <message>
        <source>Modify the original data.</source>
        <translation>Die ursprünglichen Werte ändern.</translation>
    </message>
    <message>
        <source>Enter New Meridian Energy Value</source>
        <translation>Neue Meridian-Energiewerte eingeben</translation>
    </message>
    <message>
        <source>Manual entry of meridian energy values</source>
        <translation>Manuelle Eingabe der Meridian-Energiewerte</translation>
    </message>
    <message>
        <source>Add new meridian energy data.</source>
        <translation>Neue Meridian-Energiewerte eingeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is not a number.<byte value="xd"/>
Please input a value between 0.1 and 200.0.</source>
        <translation>„%1“ in %2 ist keine Zahl.<byte value="xd"/>
Bitte einen Wert zwischen 0,1 und 200,0 eingeben.</translation>
    </message>
    <message>
        <source>The measurement could not be saved:
</source>
        <translation>Die Messung konnte nicht gespeichert werden:
</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this meridian energy data?</source>
        <translation>Sollen diese Meridian-Energiewerte wirklich gelöscht werden?</translation>
    </message>
</context>
<context>
    <name>tork::TKaread</name>
    <message>
        <source>Are you sure you want to recall this measurement data？</source>
        <translation>Soll diese Messung wirklich abgerufen werden?</translation>
    </message>
    <message>
        <source>Load Patient and Measurement Record</source>
        <translation>Patient und Messung laden</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>&amp;Abrufen</translation>
    </message>
    <message>
        <source>Recall energy data</source>
        <translation>Energiewerte abrufen</translation>
    </message>
    <message>
        <source>&amp;New Pat.</source>
        <translation>&amp;Neuer Pat.</translation>
    </message>
    <message>
        <source>Add new patient record</source>
        <translation>Neuen Patienten anlegen</translation>
    </message>
    <message>
        <source>&amp;Edit Pat.</source>
        <translation>Pat. &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Edit Patient Record</source>
        <translation>Patienten bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Pat.</source>
        <translation>Pat. &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Patient Record</source>
        <translation>Patienten löschen</translation>
    </message>
    <message>
        <source>New &amp;Value</source>
        <translation>Neue &amp;Werte</translation>
    </message>
    <message>
        <source>Manually enter new meridian energy values</source>
        <translation>Neue Meridian-Energiewerte von Hand eingeben</translation>
    </message>
    <message>
        <source>Edit V&amp;alue</source>
        <translation>Messung be&amp;arbeiten</translation>
    </message>
    <message>
        <source>Edit measurement record</source>
        <translation>Messung bearbeiten</translation>
    </message>
    <message>
        <source>Delete Va&amp;lue</source>
        <translation>Mess&amp;ung löschen</translation>
    </message>
    <message>
        <source>Delete measurement record</source>
        <translation>Messung löschen</translation>
    </message>
    <message>
        <source>Display &amp;Mode</source>
        <translation>&amp;Anzeigeart</translation>
    </message>
    <message>
        <source>Display detailed Value</source>
        <translation>Einzelwerte anzeigen</translation>
    </message>
    <message>
        <source>MEM&amp;O</source>
        <translation>N&amp;OTIZ</translation>
    </message>
    <message>
        <source>Display Memo Field</source>
        <translation>Notizfeld anzeigen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Exit read data menu</source>
        <translation>Datenabruf schließen</translation>
    </message>
    <message>
        <source>Detailed values</source>
        <translation>Einzelwerte</translation>
    </message>
    <message>
        <source>Patient memo</source>
        <translation>Notiz zum Patienten</translation>
    </message>
    <message>
        <source>Measurement memo</source>
        <translation>Notiz zur Messung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this patient record, including all the measurements?</source>
        <translation>Soll dieser Patient mit allen Messungen wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>The patient record could not be deleted:
</source>
        <translation>Der Patient konnte nicht gelöscht werden:
</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this measurement data?</source>
        <translation>Soll diese Messung wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>The measurement could not be deleted:
</source>
        <translation>Die Messung konnte nicht gelöscht werden:
</translation>
    </message>
    <message>
        <source>The latest measurement date could not be stored:
</source>
        <translation>Das Datum der letzten Messung konnte nicht gespeichert werden:
</translation>
    </message>
</context>
<context>
    <name>tork::TKasave</name>
    <message>
        <source>Do you want to save the measurement data to this patient?</source>
        <translation>Soll die Messung bei diesem Patienten gespeichert werden?</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>Save Meridian Energy Values</source>
        <translation>Meridian-Energiewerte speichern</translation>
    </message>
    <message>
        <source>&amp;New patient</source>
        <translation>&amp;Neuer Patient</translation>
    </message>
    <message>
        <source>Add new patient record</source>
        <translation>Neuen Patienten anlegen</translation>
    </message>
    <message>
        <source>&amp;Save Value</source>
        <translation>Werte &amp;speichern</translation>
    </message>
    <message>
        <source>Save measurement data and exit</source>
        <translation>Messung speichern und schließen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>Abort and exit</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Save in the record of the following patient</source>
        <translation>Bei folgendem Patienten speichern</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>B.O.D:</source>
        <translation>Geb.:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Please select patient, or create a new record, to save measurement data.</source>
        <translation>Wählen Sie einen Patienten oder legen Sie einen neuen an, um die Messung zu speichern.</translation>
    </message>
    <message>
        <source>This measurement is already saved for %1 as measurement %2. Save it again as a new measurement?</source>
        <translation>Diese Messung ist bereits bei %1 als Messung %2 gespeichert. Erneut als neue Messung speichern?</translation>
    </message>
    <message>
        <source>The measurement could not be saved:
</source>
        <translation>Die Messung konnte nicht gespeichert werden:
</translation>
    </message>
</context>
<context>
    <name>tork::TextSections</name>
    <message>
        <source>Analysis of meridian energy  **For Medical Research and Reference Only**</source>
        <translation>Analyse der Meridianenergie  **Nur für medizinische Forschung und als Referenz**</translation>
    </message>
    <message>
        <source>Due to low body energy, beware of possible complications in body functions and meridians.</source>
        <translation>Wegen der niedrigen Körperenergie ist auf mögliche Störungen der Körperfunktionen und Meridiane zu achten.</translation>
    </message>
    <message>
        <source>Symptom description and notes</source>
        <translation>Beschwerden und Notizen</translation>
    </message>
    <message>
        <source>Protocols of points and herbs  **For Medical Research and Reference Only**</source>
        <translation>Protokolle zu Punkten und Kräutern  **Nur für medizinische Forschung und als Referenz**</translation>
    </message>
    <message>
        <source>Health food and dietary regimen</source>
        <translation>Gesunde Ernährung und Diät</translation>
    </message>
    <message>
        <source>Customized treatments</source>
        <translation>Eigene Behandlungen</translation>
    </message>
</context>
<context>
    <name>tork::TextSelection</name>
    <message>
        <source>A&amp;ll</source>
        <translation>A&amp;lles</translation>
    </message>
    <message>
        <source>Selects entire content for paste</source>
        <translation>Wählt den ganzen Inhalt zum Einfügen aus</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>To paste selected content into &quot;Dispositions&quot; tab</source>
        <translation>Fügt den gewählten Inhalt in die Registerkarte „Notizen“ ein</translation>
    </message>
</context>
<context>
    <name>tork::TrendReport</name>
    <message>
        <source>T.O.R.K. Trend Report</source>
        <translation>T.O.R.K. Verlaufsbericht</translation>
    </message>
    <message>
        <source>No:  %1</source>
        <translation>Nr.:  %1</translation>
    </message>
    <message>
        <source>Name:  %1</source>
        <translation>Name:  %1</translation>
    </message>
    <message>
        <source>Gender: </source>
        <translation>Geschlecht: </translation>
    </message>
    <message>
        <source>Male</source>
        <translation>männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>weiblich</translation>
    </message>
    <message>
        <source>D.O.B:  %1</source>
        <translation>Geb.:  %1</translation>
    </message>
    <message>
        <source>N.A.</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Finished measurements:  %1</source>
        <translation>Abgeschlossene Messungen:  %1</translation>
    </message>
    <message>
        <source>From:  %1</source>
        <translation>Von:  %1</translation>
    </message>
    <message>
        <source>To:  %1</source>
        <translation>Bis:  %1</translation>
    </message>
</context>
<context>
    <name>tork::ValueGrid</name>
    <message>
        <source> Left</source>
        <translation> links</translation>
    </message>
    <message>
        <source> Right</source>
        <translation> rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Hand</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>Fuß</translation>
    </message>
</context>
<context>
    <name>tork::cli::Tool</name>
    <message>
        <source>%1 does not exist; no user protocols are recommended.</source>
        <translation>%1 existiert nicht; es werden keine eigenen Protokolle empfohlen.</translation>
    </message>
    <message>
        <source>%1 does not exist; no system protocols are recommended.</source>
        <translation>%1 existiert nicht; es werden keine Systemprotokolle empfohlen.</translation>
    </message>
    <message>
        <source>the user protocols cannot be read: %1</source>
        <translation>die eigenen Protokolle können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the system protocols cannot be read: %1</source>
        <translation>die Systemprotokolle können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the analysis gives no number for &quot;%1&quot;; check the values and factors.</source>
        <translation>die Analyse ergibt keine Zahl für „%1“; prüfen Sie die Werte und Faktoren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a measurement key (MKEY).</source>
        <translation>„%1“ ist kein Messungsschlüssel (MKEY).</translation>
    </message>
    <message>
        <source>the measurement %1 cannot be read: %2</source>
        <translation>die Messung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>there is no measurement with MKEY %1 in %2.</source>
        <translation>es gibt keine Messung mit MKEY %1 in %2.</translation>
    </message>
    <message>
        <source>measurement %1 is unfinished (ME%2 is %3); it cannot be analysed.</source>
        <translation>die Messung %1 ist unvollständig (ME%2 ist %3); sie kann nicht analysiert werden.</translation>
    </message>
    <message>
        <source>the patient &quot;%1&quot; of measurement %2 is not in the database; analysed as a male patient of unknown age.</source>
        <translation>der Patient „%1“ der Messung %2 ist nicht in der Datenbank; analysiert als männlicher Patient unbekannten Alters.</translation>
    </message>
    <message>
        <source>Analyses one measurement and prints every derived index, the statements and the lists as JSON.
The measurement comes as JSON from FILE or standard input: {&quot;values&quot;:[24 numbers by ME number], &quot;quality&quot;:[24, optional], &quot;isMale&quot;:true, &quot;birthDate&quot;:day count or 0, &quot;measuredAt&quot;:day count, &quot;compensationFactors&quot;:[12 by meridian number, optional: the settings&apos; set]}.
With --stored it is the measurement MKEY of the main database, with its patient&apos;s gender and birth date.
With --protocols the output also lists the therapy protocols recommended for it (&quot;recommendedProtocols&quot;: the user&apos;s of the main database and the delivered ones of the folder), ages counted to today.</source>
        <translation>Analysiert eine Messung und gibt jeden abgeleiteten Index, die Aussagen und die Listen als JSON aus.
Die Messung kommt als JSON aus FILE oder der Standardeingabe: {&quot;values&quot;:[24 Zahlen nach ME-Nummer], &quot;quality&quot;:[24, optional], &quot;isMale&quot;:true, &quot;birthDate&quot;:Tageszahl oder 0, &quot;measuredAt&quot;:Tageszahl, &quot;compensationFactors&quot;:[12 nach Meridiannummer, optional: der Satz der Einstellungen]}.
Mit --stored ist es die Messung MKEY der Hauptdatenbank, mit Geschlecht und Geburtsdatum ihres Patienten.
Mit --protocols führt die Ausgabe auch die dafür empfohlenen Therapieprotokolle auf („recommendedProtocols“: die eigenen der Hauptdatenbank und die mitgelieferten des Ordners), Alter bis heute gerechnet.</translation>
    </message>
    <message>
        <source>Analyse the stored measurement MKEY.</source>
        <translation>Die gespeicherte Messung MKEY analysieren.</translation>
    </message>
    <message>
        <source>Print the JSON on one line.</source>
        <translation>Das JSON in einer Zeile ausgeben.</translation>
    </message>
    <message>
        <source>Also list the recommended therapy protocols.</source>
        <translation>Auch die empfohlenen Therapieprotokolle aufführen.</translation>
    </message>
    <message>
        <source>--stored takes no file</source>
        <translation>--stored nimmt keine Datei</translation>
    </message>
    <message>
        <source>give at most one file</source>
        <translation>geben Sie höchstens eine Datei an</translation>
    </message>
    <message>
        <source>analyse a measurement given as JSON or stored in the database</source>
        <translation>eine als JSON gegebene oder in der Datenbank gespeicherte Messung analysieren</translation>
    </message>
    <message>
        <source>High potential: %1</source>
        <translation>Hochpotential: %1</translation>
    </message>
    <message>
        <source>Normal potential: %1</source>
        <translation>Normalpotential: %1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Calibrates the instrument against its reference contact, prints the outcome and the stored values as JSON and stores them in the settings file as the calibration window does. Exits with 1 when the calibration fails.
With --simulate the simulated instrument and a virtual operator calibrate in virtual time; without it the connected instrument is used and the operator is guided by text.</source>
        <translation>Kalibriert das Gerät an seinem Referenzkontakt, gibt das Ergebnis und die gespeicherten Werte als JSON aus und speichert sie wie das Kalibrierfenster in der Einstellungsdatei. Endet mit 1, wenn die Kalibrierung fehlschlägt.
Mit --simulate kalibrieren das simulierte Gerät und ein virtueller Bediener in virtueller Zeit; ohne es wird das angeschlossene Gerät verwendet und der Bediener per Text angeleitet.</translation>
    </message>
    <message>
        <source>Calibrate the simulated instrument.</source>
        <translation>Das simulierte Gerät kalibrieren.</translation>
    </message>
    <message>
        <source>Simulated instrument: register (calibrated inside itself, the default) or software (calibrated in the settings).</source>
        <translation>Simuliertes Gerät: register (in sich selbst kalibriert, die Vorgabe) oder software (in den Einstellungen kalibriert).</translation>
    </message>
    <message>
        <source>Reference: cpdm (probe cotton on the clamp, the default) or electrode (channel-1 electrode on the clamp).</source>
        <translation>Referenz: cpdm (Wattende der Sonde an der Klemme, die Vorgabe) oder electrode (Elektrode von Kanal 1 an der Klemme).</translation>
    </message>
    <message>
        <source>What the simulated reference reads, 0 to 4095 (default: its full-scale count).</source>
        <translation>Was die simulierte Referenz liest, 0 bis 4095 (Vorgabe: ihr Vollausschlag).</translation>
    </message>
    <message>
        <source>calibrate takes no further words</source>
        <translation>calibrate nimmt keine weiteren Wörter</translation>
    </message>
    <message>
        <source>--kind and --reference-counts are for the simulated instrument; add --simulate</source>
        <translation>--kind und --reference-counts gelten für das simulierte Gerät; fügen Sie --simulate hinzu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an instrument kind (register or software)</source>
        <translation>„%1“ ist keine Geräteart (register oder software)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a reference (cpdm or electrode)</source>
        <translation>„%1“ ist keine Referenz (cpdm oder electrode)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a reading (0 to %2)</source>
        <translation>„%1“ ist kein Messwert (0 bis %2)</translation>
    </message>
    <message>
        <source>no steady contact with the reference within %1 s (virtual time); the simulated reference reads %2 counts; contact needs more than %3, held through the countdown.</source>
        <translation>kein stetiger Kontakt mit der Referenz innerhalb von %1 s (virtuelle Zeit); die simulierte Referenz liest %2 Zählwerte; Kontakt braucht mehr als %3, gehalten über den Countdown.</translation>
    </message>
    <message>
        <source>calibrate the instrument (simulated or connected)</source>
        <translation>das Gerät kalibrieren (simuliert oder angeschlossen)</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Draws one chart of a measurement into a PNG, in the meridian order and with the settings of the program folder, and prints its title line.
The measurement is the JSON that analyze reads, from FILE or standard input; its measuredAt places the time cycle.
KIND is one of: %1. --variant chooses the five-elements form 1 to 3.
The comparison chart draws FILE (the source data) above OTHER (the comparison data), as bars or with --line as markers joined by a line.</source>
        <translation>Zeichnet ein Diagramm einer Messung in ein PNG, in der Meridianreihenfolge und mit den Einstellungen des Programmordners, und gibt seine Titelzeile aus.
Die Messung ist das JSON, das analyze liest, aus FILE oder der Standardeingabe; ihr measuredAt legt den Zeitzyklus fest.
KIND ist eines von: %1. --variant wählt die Form 1 bis 3 des Fünf-Elemente-Diagramms.
Das Vergleichsdiagramm zeichnet FILE (die Ausgangsdaten) über OTHER (die Vergleichsdaten), als Balken oder mit --line als durch eine Linie verbundene Marken.</translation>
    </message>
    <message>
        <source>PNG file to write.</source>
        <translation>Zu schreibende PNG-Datei.</translation>
    </message>
    <message>
        <source>Canvas size in pixels (default 965x554).</source>
        <translation>Zeichenfläche in Pixeln (Vorgabe 965x554).</translation>
    </message>
    <message>
        <source>Form of the five-elements chart, 1 to 3.</source>
        <translation>Form des Fünf-Elemente-Diagramms, 1 bis 3.</translation>
    </message>
    <message>
        <source>The comparison data of the comparison chart (JSON).</source>
        <translation>Die Vergleichsdaten des Vergleichsdiagramms (JSON).</translation>
    </message>
    <message>
        <source>The comparison chart as a line diagram.</source>
        <translation>Das Vergleichsdiagramm als Liniendiagramm.</translation>
    </message>
    <message>
        <source>give the chart kind and at most one measurement file</source>
        <translation>geben Sie die Diagrammart und höchstens eine Messungsdatei an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chart; say one of %2 or %3.</source>
        <translation>„%1“ ist kein Diagramm; nennen Sie eines von %2 oder %3.</translation>
    </message>
    <message>
        <source>--out FILE.png is required</source>
        <translation>--out FILE.png ist erforderlich</translation>
    </message>
    <message>
        <source>--with OTHER.json goes with the comparison chart, and so does --line; only it takes them.</source>
        <translation>--with OTHER.json gehört zum Vergleichsdiagramm, ebenso --line; nur dieses nimmt sie.</translation>
    </message>
    <message>
        <source>the chart %1 has no variants; only five-elements takes --variant 1 to 3.</source>
        <translation>das Diagramm %1 hat keine Varianten; nur five-elements nimmt --variant 1 bis 3.</translation>
    </message>
    <message>
        <source>--variant of five-elements must be 1, 2 or 3.</source>
        <translation>--variant von five-elements muss 1, 2 oder 3 sein.</translation>
    </message>
    <message>
        <source>draw one chart of a measurement into a PNG</source>
        <translation>ein Diagramm einer Messung in ein PNG zeichnen</translation>
    </message>
    <message>
        <source>Program folder of the settings, pictures and databases (default: %1).</source>
        <translation>Programmordner der Einstellungen, Bilder und Datenbanken (Vorgabe: %1).</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>--program-folder needs a folder</source>
        <translation>--program-folder braucht einen Ordner</translation>
    </message>
    <message>
        <source>the settings of %1 cannot be used for an analysis: %2 (settings lines 65 to 77).</source>
        <translation>die Einstellungen von %1 sind für eine Analyse nicht verwendbar: %2 (Einstellungszeilen 65 bis 77).</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT in pixels, each from %1 to %2 (for example 965x554).</source>
        <translation>--size muss BREITExHÖHE in Pixeln sein, jeweils von %1 bis %2 (zum Beispiel 965x554).</translation>
    </message>
    <message>
        <source>standard input cannot be read.</source>
        <translation>die Standardeingabe kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 holds no main database %2; start the program once or run &quot;tork-tool db upgrade&quot;.</source>
        <translation>%1 enthält keine Hauptdatenbank %2; starten Sie das Programm einmal oder führen Sie „tork-tool db upgrade“ aus.</translation>
    </message>
    <message>
        <source>no instrument is connected (or it cannot be opened); check the USB cable, the power and the permission on its hidraw device.</source>
        <translation>es ist kein Gerät angeschlossen (oder es lässt sich nicht öffnen); prüfen Sie das USB-Kabel, die Stromversorgung und die Berechtigung für sein hidraw-Gerät.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no identifier system: give an absolute URI such as https://clinic.example/patient-number.</source>
        <translation>„%1“ ist kein Identifikatorsystem: Geben Sie eine absolute URI an, etwa https://clinic.example/patient-number.</translation>
    </message>
    <message>
        <source>Copied the delivered %1.</source>
        <translation>Die mitgelieferte Datei %1 kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 delivered pictures into Data.</source>
        <translation>%1 mitgelieferte Bilder nach Data kopiert.</translation>
    </message>
    <message>
        <source>Replaced the delivered %1.</source>
        <translation>Die mitgelieferte Datei %1 ersetzt.</translation>
    </message>
    <message>
        <source>Removed %1, left by an export or import that was stopped.</source>
        <translation>%1 entfernt, zurückgelassen von einem abgebrochenen Export oder Import.</translation>
    </message>
    <message>
        <source>Removed %1, left by a restore or backup that was stopped.</source>
        <translation>%1 entfernt, zurückgelassen von einer abgebrochenen Wiederherstellung oder Sicherung.</translation>
    </message>
    <message>
        <source>the main database&apos;s server %1 could not be checked (see above); the files of the folder are sound.</source>
        <translation>der Server der Hauptdatenbank %1 konnte nicht geprüft werden (siehe oben); die Dateien des Ordners sind in Ordnung.</translation>
    </message>
    <message>
        <source>the main database&apos;s server %1 could not be checked (see above).</source>
        <translation>der Server der Hauptdatenbank %1 konnte nicht geprüft werden (siehe oben).</translation>
    </message>
    <message>
        <source>the databases of %1 are damaged or incomplete (see above).</source>
        <translation>die Datenbanken von %1 sind beschädigt oder unvollständig (siehe oben).</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>Achtung: %1</translation>
    </message>
    <message>
        <source>Copied %1 to %2.</source>
        <translation>%1 nach %2 kopiert.</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>nothing was restored; the main database is unchanged.</source>
        <translation>es wurde nichts wiederhergestellt; die Hauptdatenbank ist unverändert.</translation>
    </message>
    <message>
        <source>Kept the replaced main database as %1.</source>
        <translation>Die ersetzte Hauptdatenbank wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Restored the main database of %1 from %2.</source>
        <translation>Die Hauptdatenbank von %1 aus %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>The main database of %1 is its own file %2 again. Rows stored on a server stay there.</source>
        <translation>Die Hauptdatenbank von %1 ist wieder ihre eigene Datei %2. Auf einem Server gespeicherte Zeilen bleiben dort.</translation>
    </message>
    <message>
        <source>Made the main database&apos;s tables on %1.</source>
        <translation>Die Tabellen der Hauptdatenbank auf %1 angelegt.</translation>
    </message>
    <message>
        <source>The main database of %1 is now on %2 (%3 patients, %4 measurements).</source>
        <translation>Die Hauptdatenbank von %1 liegt jetzt auf %2 (%3 Patienten, %4 Messungen).</translation>
    </message>
    <message>
        <source>%1 holds no main database %2.</source>
        <translation>%1 enthält keine Hauptdatenbank %2.</translation>
    </message>
    <message>
        <source>Copying %1 to %2 in one transaction.</source>
        <translation>%1 wird in einer Transaktion nach %2 kopiert.</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1: %2 Zeilen</translation>
    </message>
    <message>
        <source>nothing was copied; the database on the server is unchanged.</source>
        <translation>es wurde nichts kopiert; die Datenbank auf dem Server ist unverändert.</translation>
    </message>
    <message>
        <source>Copied %1 patients (%2).</source>
        <translation>%1 Patienten kopiert (%2).</translation>
    </message>
    <message>
        <source>Copied %1 measurements (%2).</source>
        <translation>%1 Messungen kopiert (%2).</translation>
    </message>
    <message>
        <source>Copied %1 protocols (%2).</source>
        <translation>%1 Protokolle kopiert (%2).</translation>
    </message>
    <message>
        <source>Copied %1 conditions (%2).</source>
        <translation>%1 Bedingungen kopiert (%2).</translation>
    </message>
    <message>
        <source>The file lacks the columns %1; they stay empty.</source>
        <translation>Der Datei fehlen die Spalten %1; sie bleiben leer.</translation>
    </message>
    <message>
        <source>This desk still uses its own file %1; run &quot;tork-tool db connect %2&quot; to have it use the server.</source>
        <translation>Dieser Arbeitsplatz verwendet weiterhin seine eigene Datei %1; führen Sie „tork-tool db connect %2“ aus, damit er den Server verwendet.</translation>
    </message>
    <message>
        <source>upgrade: copies missing delivered files, replaces older delivered databases and runs the database start-up step (renames, template copy, transfer of tork.mdb, backup, latest dates, the daily snapshot in Backup); exits with 3 when it is done but with a caution (the daily snapshot could not be written, stray side files were set aside).
check: checks every database file for damage and lists its data version, tables, row counts, missing columns and rows that break a column&apos;s rule; exits with 1 when a file is damaged or incomplete.
backup: writes a consistent snapshot of the main database to DEST (a file, or a folder for the day&apos;s name), also while the program runs.
restore: checks FILE and puts it in place of the main database, keeping the replaced one beside it as tork6_DATE-TIME_replaced.mdb; refused while the program runs. With the main database on a server, FILE&apos;s rows replace the server&apos;s in one transaction, the replaced rows kept in that file; refused while a desk is connected to it.
connect: puts the main database on a database server shared by the desks of a practice: checks the connection, makes or brings up to date the tables there and records the server in the folder&apos;s database-server.url. The password comes from ~/.pgpass or PGPASSWORD and is never written. --local returns to the folder&apos;s own file.
migrate-to: copies the folder&apos;s main database file with every row and key into the empty database URL (postgresql://USER@HOST[:PORT]/DBNAME) on a server in one transaction; refused when that database holds rows. The folder keeps using its file until &quot;tork-tool db connect URL&quot;.</source>
        <translation>upgrade: kopiert fehlende mitgelieferte Dateien, ersetzt ältere mitgelieferte Datenbanken und führt den Datenbank-Startschritt aus (Umbenennungen, Kopie der Vorlage, Übernahme von tork.mdb, Sicherung, letzte Messdaten, der tägliche Schnappschuss in Backup); endet mit 3, wenn es erledigt ist, aber mit einem Hinweis (der tägliche Schnappschuss konnte nicht geschrieben werden, verirrte Nebendateien wurden beiseitegelegt).
check: prüft jede Datenbankdatei auf Schäden und führt ihren Datenstand, ihre Tabellen, Zeilenzahlen, fehlenden Spalten und Zeilen auf, die die Regel einer Spalte verletzen; endet mit 1, wenn eine Datei beschädigt oder unvollständig ist.
backup: schreibt einen konsistenten Schnappschuss der Hauptdatenbank nach DEST (eine Datei oder ein Ordner für den Namen des Tages), auch während das Programm läuft.
restore: prüft FILE und setzt sie an die Stelle der Hauptdatenbank; die ersetzte bleibt daneben als tork6_DATE-TIME_replaced.mdb erhalten; abgelehnt, während das Programm läuft. Liegt die Hauptdatenbank auf einem Server, ersetzen die Zeilen von FILE die des Servers in einer Transaktion, die ersetzten Zeilen bleiben in jener Datei erhalten; abgelehnt, solange ein Arbeitsplatz mit ihm verbunden ist.
connect: legt die Hauptdatenbank auf einen Datenbankserver, den die Arbeitsplätze einer Praxis teilen: prüft die Verbindung, legt die Tabellen dort an oder bringt sie auf den neuesten Stand und vermerkt den Server in database-server.url des Ordners. Das Passwort kommt aus ~/.pgpass oder PGPASSWORD und wird nie geschrieben. --local kehrt zur eigenen Datei des Ordners zurück.
migrate-to: kopiert die Hauptdatenbankdatei des Ordners mit jeder Zeile und jedem Schlüssel in einer Transaktion in die leere Datenbank URL (postgresql://USER@HOST[:PORT]/DBNAME) auf einem Server; abgelehnt, wenn diese Datenbank Zeilen enthält. Der Ordner verwendet seine Datei weiter bis „tork-tool db connect URL“.</translation>
    </message>
    <message>
        <source>with connect: the folder&apos;s own file again</source>
        <translation>mit connect: wieder die eigene Datei des Ordners</translation>
    </message>
    <message>
        <source>say upgrade, check, backup DEST, restore FILE, connect URL|--local or migrate-to URL</source>
        <translation>nennen Sie upgrade, check, backup DEST, restore FILE, connect URL|--local oder migrate-to URL</translation>
    </message>
    <message>
        <source>upgrade, check, back up, restore, connect to a server or move there the databases</source>
        <translation>die Datenbanken aktualisieren, prüfen, sichern, wiederherstellen, mit einem Server verbinden oder dorthin verschieben</translation>
    </message>
    <message>
        <source>Lists the connected instruments with their hardware version, serial number, full-scale counts and measurement counter.
Exit status 0 when an instrument answered, 1 when none is connected or none can be used.</source>
        <translation>Führt die angeschlossenen Geräte mit Hardwareversion, Seriennummer, Vollausschlag und Messzähler auf.
Exit-Status 0, wenn ein Gerät geantwortet hat, 1, wenn keines angeschlossen oder keines verwendbar ist.</translation>
    </message>
    <message>
        <source>Probe the simulated instrument instead.</source>
        <translation>Stattdessen das simulierte Gerät abfragen.</translation>
    </message>
    <message>
        <source>say probe</source>
        <translation>nennen Sie probe</translation>
    </message>
    <message>
        <source>simulated instrument</source>
        <translation>simuliertes Gerät</translation>
    </message>
    <message>
        <source>No instrument is connected (no USB HID device with vendor ID %1 and product ID %2).</source>
        <translation>Es ist kein Gerät angeschlossen (kein USB-HID-Gerät mit Hersteller-ID %1 und Produkt-ID %2).</translation>
    </message>
    <message>
        <source>cannot be opened: this user may not use it. Install the udev rule %1 (see README) and plug the instrument in again.</source>
        <translation>kann nicht geöffnet werden: Dieser Benutzer darf es nicht verwenden. Installieren Sie die udev-Regel %1 (siehe README) und stecken Sie das Gerät erneut ein.</translation>
    </message>
    <message>
        <source>list the connected instruments</source>
        <translation>die angeschlossenen Geräte auflisten</translation>
    </message>
    <message>
        <source>Copied %1 protocols and %2 conditions.</source>
        <translation>%1 Protokolle und %2 Bedingungen kopiert.</translation>
    </message>
    <message>
        <source>Copied %1 patients and %2 measurements.</source>
        <translation>%1 Patienten und %2 Messungen kopiert.</translation>
    </message>
    <message>
        <source>The file lacks the optional columns %1; they stay empty.</source>
        <translation>Der Datei fehlen die optionalen Spalten %1; sie bleiben leer.</translation>
    </message>
    <message>
        <source>export: writes FOLDER/KaTran.mdb afresh with the chosen groups of the main database: the user&apos;s therapy protocols with their conditions, and the patients with their measurements.
import: reads FOLDER&apos;s KaTran.mdb (in any letter case) into the main database, adding its rows or replacing the main tables with them; a group the file holds nothing of is skipped. On any failure the main database stays as it was.
--groups names what is exchanged (default: both).</source>
        <translation>export: schreibt FOLDER/KaTran.mdb neu mit den gewählten Gruppen der Hauptdatenbank: den eigenen Therapieprotokollen mit ihren Bedingungen und den Patienten mit ihren Messungen.
import: liest die KaTran.mdb von FOLDER (in beliebiger Groß- und Kleinschreibung) in die Hauptdatenbank, fügt ihre Zeilen hinzu oder ersetzt die Haupttabellen durch sie; eine Gruppe, von der die Datei nichts enthält, wird übersprungen. Bei jedem Fehler bleibt die Hauptdatenbank, wie sie war.
--groups nennt, was ausgetauscht wird (Vorgabe: beides).</translation>
    </message>
    <message>
        <source>patients, protocols or both, with a comma.</source>
        <translation>patients, protocols oder beides, mit Komma.</translation>
    </message>
    <message>
        <source>Import: add the file&apos;s rows to the main database.</source>
        <translation>Import: die Zeilen der Datei der Hauptdatenbank hinzufügen.</translation>
    </message>
    <message>
        <source>Import: replace the main tables with the file&apos;s rows.</source>
        <translation>Import: die Haupttabellen durch die Zeilen der Datei ersetzen.</translation>
    </message>
    <message>
        <source>say export FOLDER or import FOLDER</source>
        <translation>nennen Sie export FOLDER oder import FOLDER</translation>
    </message>
    <message>
        <source>--groups takes patients, protocols or both, with a comma</source>
        <translation>--groups nimmt patients, protocols oder beides, mit Komma</translation>
    </message>
    <message>
        <source>--add and --replace belong to an import</source>
        <translation>--add und --replace gehören zu einem Import</translation>
    </message>
    <message>
        <source>an import takes --add or --replace</source>
        <translation>ein Import nimmt --add oder --replace</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>export or import patients and protocols through KaTran.mdb</source>
        <translation>Patienten und Protokolle über KaTran.mdb exportieren oder importieren</translation>
    </message>
    <message>
        <source>Writing CSV</source>
        <translation>CSV wird geschrieben</translation>
    </message>
    <message>
        <source>Wrote %1 patients to %2 and %3 measurements to %4, %5 of them analysed.</source>
        <translation>%1 Patienten nach %2 und %3 Messungen nach %4 geschrieben, %5 davon analysiert.</translation>
    </message>
    <message>
        <source>Wrote %1 patients to %2 and %3 measurements to %4.</source>
        <translation>%1 Patienten nach %2 und %3 Messungen nach %4 geschrieben.</translation>
    </message>
    <message>
        <source>Writing FHIR</source>
        <translation>FHIR wird geschrieben</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements with %3 reports to %4; %5 unfinished measurements left out.</source>
        <translation>%1 Patienten und %2 Messungen mit %3 Berichten nach %4 geschrieben; %5 unvollständige Messungen ausgelassen.</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements with %3 reports to %4.</source>
        <translation>%1 Patienten und %2 Messungen mit %3 Berichten nach %4 geschrieben.</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements to %3; %4 unfinished measurements left out.</source>
        <translation>%1 Patienten und %2 Messungen nach %3 geschrieben; %4 unvollständige Messungen ausgelassen.</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements to %3.</source>
        <translation>%1 Patienten und %2 Messungen nach %3 geschrieben.</translation>
    </message>
    <message>
        <source>With --csv: writes the patients and their measurements of the main database as DIR/patients.csv and DIR/measurements.csv (RFC 4180, UTF-8, a header line in words with units; dates in ISO 8601; sex as male or female). Both are written beside their names and take them together at the end: a failure keeps the previous pair. DIR/csv-export.sha256 lists the SHA-256 of both and takes its name first: a pair that an interruption left half new fails sha256sum -c csv-export.sha256. With --analysis each finished measurement also gets its energy average, Integrated Index, Meridians Index, quality average and five states, computed with the compensation factors of the settings.
With --fhir: writes one HL7 FHIR R4 Bundle (type collection) for a clinic records system: the program&apos;s CodeSystem, a Patient per patient and an Observation per finished measurement (the 24 point values, the derived figures and the five states); with --with-report also a DiagnosticReport per measurement holding its printed analysis report as a PDF. Patient numbers are identifiers of the practice&apos;s system: the one named in fhir-identifier-system.url of the program folder, or --identifier-system.</source>
        <translation>Mit --csv: schreibt die Patienten und ihre Messungen der Hauptdatenbank als DIR/patients.csv und DIR/measurements.csv (RFC 4180, UTF-8, eine Kopfzeile in Worten mit Einheiten; Datumsangaben nach ISO 8601; Geschlecht als male oder female). Beide werden neben ihren Namen geschrieben und übernehmen diese am Ende gemeinsam: Ein Fehler behält das vorige Paar. DIR/csv-export.sha256 führt die SHA-256 beider auf und übernimmt seinen Namen zuerst: Ein Paar, das eine Unterbrechung halb neu hinterließ, besteht sha256sum -c csv-export.sha256 nicht. Mit --analysis erhält jede abgeschlossene Messung auch ihr Energiemittel, Gesamtindex, Meridianindex, Qualitätsmittel und die fünf Zustände, berechnet mit den Ausgleichsfaktoren der Einstellungen.
Mit --fhir: schreibt ein HL7-FHIR-R4-Bundle (Typ collection) für ein Praxisverwaltungssystem: das CodeSystem des Programms, je Patient ein Patient und je abgeschlossener Messung eine Observation (die 24 Punktwerte, die abgeleiteten Kennzahlen und die fünf Zustände); mit --with-report außerdem je Messung einen DiagnosticReport, der ihren gedruckten Analysebericht als PDF enthält. Patientennummern sind Identifikatoren des Systems der Praxis: des in fhir-identifier-system.url des Programmordners genannten oder --identifier-system.</translation>
    </message>
    <message>
        <source>Folder to write the CSV files into (made when missing).</source>
        <translation>Ordner, in den die CSV-Dateien geschrieben werden (wird angelegt, wenn er fehlt).</translation>
    </message>
    <message>
        <source>Add the derived figures of each finished measurement.</source>
        <translation>Die abgeleiteten Kennzahlen jeder abgeschlossenen Messung hinzufügen.</translation>
    </message>
    <message>
        <source>FHIR bundle to write.</source>
        <translation>Zu schreibendes FHIR-Bundle.</translation>
    </message>
    <message>
        <source>Only the patient with this number.</source>
        <translation>Nur der Patient mit dieser Nummer.</translation>
    </message>
    <message>
        <source>Only the measurements of this day or later, and their patients.</source>
        <translation>Nur die Messungen dieses Tages oder später und ihre Patienten.</translation>
    </message>
    <message>
        <source>Add the printed analysis report of each measurement (slow: a PDF each).</source>
        <translation>Den gedruckten Analysebericht jeder Messung hinzufügen (langsam: je ein PDF).</translation>
    </message>
    <message>
        <source>The practice&apos;s identifier system of patient numbers, for this export.</source>
        <translation>Das Identifikatorsystem der Praxis für Patientennummern, für diesen Export.</translation>
    </message>
    <message>
        <source>say either --csv DIR or --fhir OUT.json</source>
        <translation>nennen Sie entweder --csv DIR oder --fhir OUT.json</translation>
    </message>
    <message>
        <source>--%1 belongs to --fhir</source>
        <translation>--%1 gehört zu --fhir</translation>
    </message>
    <message>
        <source>--analysis belongs to --csv (a FHIR bundle always has the derived figures)</source>
        <translation>--analysis gehört zu --csv (ein FHIR-Bundle hat immer die abgeleiteten Kennzahlen)</translation>
    </message>
    <message>
        <source>--since takes a day as YYYY-MM-DD</source>
        <translation>--since nimmt einen Tag als YYYY-MM-DD</translation>
    </message>
    <message>
        <source>write the patients and measurements as CSV files or as a FHIR bundle</source>
        <translation>die Patienten und Messungen als CSV-Dateien oder als FHIR-Bundle schreiben</translation>
    </message>
    <message>
        <source>Reads the Patient resources of an HL7 FHIR R4 Bundle (or a single Patient resource) into the main database, in one transaction. A patient whose identifier of the practice&apos;s system matches a stored patient number (letter case aside) is updated in the name, gender, birth date, address, telephone, mobile, fax and e-mail columns his resource has; the others are added. A file that does not read or check changes nothing and names each resource and field that is wrong. With --dry-run nothing is written: the changes are listed.</source>
        <translation>Liest die Patient-Ressourcen eines HL7-FHIR-R4-Bundles (oder eine einzelne Patient-Ressource) in einer Transaktion in die Hauptdatenbank. Ein Patient, dessen Identifikator aus dem System der Praxis zu einer gespeicherten Patientennummer passt (Groß- und Kleinschreibung beiseite), wird in den Spalten Name, Geschlecht, Geburtsdatum, Adresse, Telefon, Mobiltelefon, Fax und E-Mail geändert, die seine Ressource enthält; die anderen werden hinzugefügt. Eine Datei, die sich nicht lesen oder prüfen lässt, ändert nichts und nennt jede Ressource und jedes Feld, das falsch ist. Mit --dry-run wird nichts geschrieben: Die Änderungen werden aufgeführt.</translation>
    </message>
    <message>
        <source>FHIR file to read (&quot;-&quot;: standard input).</source>
        <translation>Zu lesende FHIR-Datei („-“: Standardeingabe).</translation>
    </message>
    <message>
        <source>List what would change; write nothing.</source>
        <translation>Aufführen, was sich ändern würde; nichts schreiben.</translation>
    </message>
    <message>
        <source>The practice&apos;s identifier system of patient numbers, for this import.</source>
        <translation>Das Identifikatorsystem der Praxis für Patientennummern, für diesen Import.</translation>
    </message>
    <message>
        <source>say --fhir FILE.json</source>
        <translation>nennen Sie --fhir FILE.json</translation>
    </message>
    <message>
        <source>%1 was not imported; nothing changed:</source>
        <translation>%1 wurde nicht importiert; nichts wurde geändert:</translation>
    </message>
    <message>
        <source>read patients from a FHIR bundle</source>
        <translation>Patienten aus einem FHIR-Bundle lesen</translation>
    </message>
    <message>
        <source>--language needs a language (en, de, zh_TW)</source>
        <translation>--language braucht eine Sprache (en, de, zh_TW)</translation>
    </message>
    <message>
        <source>Usage: %1
   or: %2</source>
        <translation>Aufruf: %1
   oder: %2</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Every command takes --program-folder DIR, --help, --verbose (debug output on standard error)
and --language CODE (en, de, zh_TW: the language of the messages; default the desktop&apos;s).</source>
        <translation>Jeder Befehl nimmt --program-folder DIR, --help, --verbose (Debug-Ausgabe auf der Standardfehlerausgabe)
und --language CODE (en, de, zh_TW: die Sprache der Meldungen; Vorgabe die des Desktops).</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (the reason on standard error); 2 a wrong command line; %1 done, but with a caution (something left undone that the program goes on without, said in the output).</source>
        <translation>Exit-Status: 0 erledigt; 1 fehlgeschlagen (der Grund auf der Standardfehlerausgabe); 2 eine falsche Befehlszeile; %1 erledigt, aber mit einem Hinweis (etwas blieb unerledigt, ohne das das Programm weiterarbeitet; in der Ausgabe genannt).</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see tork-tool --help</source>
        <translation>unbekannter Befehl „%1“; siehe tork-tool --help</translation>
    </message>
    <message>
        <source>[y/n]</source>
        <translation>[y/n]</translation>
    </message>
    <message>
        <source>Left Foot</source>
        <translation>Linker Fuß</translation>
    </message>
    <message>
        <source>Right Foot</source>
        <translation>Rechter Fuß</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>Linke Hand</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>Rechte Hand</translation>
    </message>
    <message>
        <source>Point %1 of 24 (ME%2): %3, %4 of %5, %6</source>
        <translation>Punkt %1 von 24 (ME%2): %3, %4 von %5, %6</translation>
    </message>
    <message>
        <source>Contact lost; the point starts again.</source>
        <translation>Kontakt verloren; der Punkt beginnt von vorn.</translation>
    </message>
    <message>
        <source>ME%1: %2 uA, quality %3</source>
        <translation>ME%1: %2 uA, Qualität %3</translation>
    </message>
    <message>
        <source>Runs one complete automatic measuring run and prints the measurement as JSON.
With --simulate the simulated instrument and a virtual operator measure the patient profile in virtual time; without it the connected instrument is used and the operator is guided by text.</source>
        <translation>Führt einen vollständigen automatischen Messdurchgang aus und gibt die Messung als JSON aus.
Mit --simulate messen das simulierte Gerät und ein virtueller Bediener das Patientenprofil in virtueller Zeit; ohne es wird das angeschlossene Gerät verwendet und der Bediener per Text angeleitet.</translation>
    </message>
    <message>
        <source>Measure with the simulated instrument.</source>
        <translation>Mit dem simulierten Gerät messen.</translation>
    </message>
    <message>
        <source>Patient profile (JSON) of the simulated instrument.</source>
        <translation>Patientenprofil (JSON) des simulierten Geräts.</translation>
    </message>
    <message>
        <source>Measuring channel 0 CPDM, 1 Channel 1, 2 Channel 2, 3 or 4 (default: the settings).</source>
        <translation>Messkanal 0 CPDM, 1 Kanal 1, 2 Kanal 2, 3 oder 4 (Vorgabe: die Einstellungen).</translation>
    </message>
    <message>
        <source>Measure at high potential (this confirms it).</source>
        <translation>Mit Hochpotential messen (dies bestätigt es).</translation>
    </message>
    <message>
        <source>measure takes no further words</source>
        <translation>measure nimmt keine weiteren Wörter</translation>
    </message>
    <message>
        <source>--simulate needs --profile FILE</source>
        <translation>--simulate braucht --profile FILE</translation>
    </message>
    <message>
        <source>--profile is for the simulated instrument; add --simulate</source>
        <translation>--profile gilt für das simulierte Gerät; fügen Sie --simulate hinzu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel (0 to 4).</source>
        <translation>„%1“ ist kein Kanal (0 bis 4).</translation>
    </message>
    <message>
        <source>no point was completed within %1 s (virtual time); the simulated probe makes no steady contact at ME%2 with a sensitivity of %3 uA. Check the profile&apos;s currents and drift, and settings line 6.</source>
        <translation>innerhalb von %1 s (virtuelle Zeit) wurde kein Punkt abgeschlossen; die simulierte Sonde bekommt bei ME%2 mit einer Empfindlichkeit von %3 uA keinen stetigen Kontakt. Prüfen Sie die Ströme und die Drift des Profils sowie Einstellungszeile 6.</translation>
    </message>
    <message>
        <source>the run ended before all 24 points were measured.</source>
        <translation>der Durchgang endete, bevor alle 24 Punkte gemessen waren.</translation>
    </message>
    <message>
        <source>run one measuring run (simulated or with the instrument)</source>
        <translation>einen Messdurchgang ausführen (simuliert oder mit dem Gerät)</translation>
    </message>
    <message>
        <source>there is no measurement with MKEY %1 in the main database.</source>
        <translation>es gibt keine Messung mit MKEY %1 in der Hauptdatenbank.</translation>
    </message>
    <message>
        <source>measurement %1 is unfinished (ME%2 is %3); it has no report.</source>
        <translation>die Messung %1 ist unvollständig (ME%2 ist %3); sie hat keinen Bericht.</translation>
    </message>
    <message>
        <source>the patient of measurement %1 cannot be read: %2</source>
        <translation>der Patient der Messung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Writes the printed analysis report of a measurement as a PDF (A4, 600 dpi).
The measurement is the stored one MKEY of the main database, with its patient, notes and the user protocols recommended for it, or the JSON that analyze reads, from FILE or standard input.
The report holds the sections that the 42-character options string ticks, as the Print tab of the analysis window stores it (default: the one stored in the settings of the program folder).</source>
        <translation>Schreibt den gedruckten Analysebericht einer Messung als PDF (A4, 600 dpi).
Die Messung ist die gespeicherte MKEY der Hauptdatenbank, mit ihrem Patienten, ihren Notizen und den dafür empfohlenen eigenen Protokollen, oder das JSON, das analyze liest, aus FILE oder der Standardeingabe.
Der Bericht enthält die Abschnitte, die die 42 Zeichen lange Optionszeichenkette ankreuzt, wie die Registerkarte Drucken des Analysefensters sie speichert (Vorgabe: die in den Einstellungen des Programmordners gespeicherte).</translation>
    </message>
    <message>
        <source>PDF file to write.</source>
        <translation>Zu schreibende PDF-Datei.</translation>
    </message>
    <message>
        <source>The 42-character print options string.</source>
        <translation>Die 42 Zeichen lange Druckoptionen-Zeichenkette.</translation>
    </message>
    <message>
        <source>Report the stored measurement MKEY.</source>
        <translation>Die gespeicherte Messung MKEY berichten.</translation>
    </message>
    <message>
        <source>--out FILE.pdf is required</source>
        <translation>--out FILE.pdf ist erforderlich</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a print options string: it needs 42 characters, &apos;0&apos; or &apos;1&apos; at positions 1 to 35 and 39 to 42, and the top margin in millimetres at 36 to 38, up to 102 (for example %2).</source>
        <translation>„%1“ ist keine Druckoptionen-Zeichenkette: Sie braucht 42 Zeichen, „0“ oder „1“ an den Stellen 1 bis 35 und 39 bis 42 und den oberen Rand in Millimetern an 36 bis 38, bis 102 (zum Beispiel %2).</translation>
    </message>
    <message>
        <source>write the printed analysis report of a measurement as a PDF</source>
        <translation>den gedruckten Analysebericht einer Messung als PDF schreiben</translation>
    </message>
    <message>
        <source>Shows the 78 decoded settings, or changes one line and saves the file. A value may be negative (&quot;settings set 16 -5&quot;); one that starts with &quot;--&quot; comes after &quot;--&quot;.</source>
        <translation>Zeigt die 78 entschlüsselten Einstellungen oder ändert eine Zeile und speichert die Datei. Ein Wert darf negativ sein („settings set 16 -5“); einer, der mit „--“ beginnt, folgt nach „--“.</translation>
    </message>
    <message>
        <source>say show or set</source>
        <translation>nennen Sie show oder set</translation>
    </message>
    <message>
        <source>show takes no further words</source>
        <translation>show nimmt keine weiteren Wörter</translation>
    </message>
    <message>
        <source>there is no settings file %1; these are the values the program writes at its first start.</source>
        <translation>es gibt keine Einstellungsdatei %1; dies sind die Werte, die das Programm bei seinem ersten Start schreibt.</translation>
    </message>
    <message>
        <source>set takes a line number and a value</source>
        <translation>set nimmt eine Zeilennummer und einen Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a settings line (lines run from 1 to %2).</source>
        <translation>„%1“ ist keine Einstellungszeile (die Zeilen reichen von 1 bis %2).</translation>
    </message>
    <message>
        <source>line 5 takes the print options string the Print tab stores: 42 characters, &apos;0&apos; or &apos;1&apos; at positions 1 to 35 and 39 to 42, and the top margin in millimetres at 36 to 38, up to 102 (for example %1).</source>
        <translation>Zeile 5 nimmt die Druckoptionen-Zeichenkette, die die Registerkarte Drucken speichert: 42 Zeichen, „0“ oder „1“ an den Stellen 1 bis 35 und 39 bis 42 und den oberen Rand in Millimetern an 36 bis 38, bis 102 (zum Beispiel %1).</translation>
    </message>
    <message>
        <source>show or change the settings file</source>
        <translation>die Einstellungsdatei anzeigen oder ändern</translation>
    </message>
    <message>
        <source>The trend of one patient: each of his finished measurements (all 24 values above 0), oldest first, analysed with his gender and birth date and the compensation factors of the folder&apos;s settings, as analyze --stored analyses it.
With --csv (the default) it prints a header line and a line per measurement: mkey, measuredAt (ISO 8601 local time), energyAverage, integratedIndex, meridiansIndex and the five states. With --out it draws the trend chart into a PNG (of --size pixels) or prints the one-page trend report into a PDF.
The patient number matches exactly as it is stored.</source>
        <translation>Der Verlauf eines Patienten: jede seiner abgeschlossenen Messungen (alle 24 Werte über 0), die älteste zuerst, analysiert mit seinem Geschlecht und Geburtsdatum und den Ausgleichsfaktoren der Einstellungen des Ordners, so wie analyze --stored sie analysiert.
Mit --csv (der Vorgabe) gibt er eine Kopfzeile und eine Zeile je Messung aus: mkey, measuredAt (ISO 8601, Ortszeit), energyAverage, integratedIndex, meridiansIndex und die fünf Zustände. Mit --out zeichnet er das Verlaufsdiagramm in ein PNG (von --size Pixeln) oder druckt den einseitigen Verlaufsbericht in ein PDF.
Die Patientennummer muss genau so passen, wie sie gespeichert ist.</translation>
    </message>
    <message>
        <source>The patient number (CustNo).</source>
        <translation>Die Patientennummer (CustNo).</translation>
    </message>
    <message>
        <source>Print the trend as CSV (the default).</source>
        <translation>Den Verlauf als CSV ausgeben (die Vorgabe).</translation>
    </message>
    <message>
        <source>PNG or PDF file to write.</source>
        <translation>Zu schreibende PNG- oder PDF-Datei.</translation>
    </message>
    <message>
        <source>Picture size in pixels (default 965x554).</source>
        <translation>Bildgröße in Pixeln (Vorgabe 965x554).</translation>
    </message>
    <message>
        <source>trend takes no file; name the patient with --patient NO</source>
        <translation>trend nimmt keine Datei; nennen Sie den Patienten mit --patient NO</translation>
    </message>
    <message>
        <source>--patient NO is required</source>
        <translation>--patient NO ist erforderlich</translation>
    </message>
    <message>
        <source>--out takes a FILE.png or FILE.pdf, and goes without --csv</source>
        <translation>--out nimmt eine FILE.png oder FILE.pdf und geht ohne --csv</translation>
    </message>
    <message>
        <source>--size goes with --out FILE.png</source>
        <translation>--size gehört zu --out FILE.png</translation>
    </message>
    <message>
        <source>the patient %1 cannot be read: %2</source>
        <translation>der Patient %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>there is no patient &quot;%1&quot; in %2.</source>
        <translation>es gibt keinen Patienten „%1“ in %2.</translation>
    </message>
    <message>
        <source>Patient numbers match exactly: did you mean &quot;%1&quot;?</source>
        <translation>Patientennummern müssen genau passen: Meinten Sie „%1“?</translation>
    </message>
    <message>
        <source>the measurements of patient %1 cannot be read: %2</source>
        <translation>die Messungen des Patienten %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>a patient&apos;s finished measurements over time, as CSV, a chart or a report</source>
        <translation>die abgeschlossenen Messungen eines Patienten im Zeitverlauf, als CSV, Diagramm oder Bericht</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Ordner</translation>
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
        <translation>Drucker&amp;einrichtung</translation>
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
        <translation>&amp;Diagramme</translation>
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
        <translation>&amp;Ernährung</translation>
    </message>
    <message>
        <source>Applicati&amp;ons</source>
        <translation>&amp;Anwendungen</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Pr&amp;int    </source>
        <translation>&amp;Drucken    </translation>
    </message>
    <message>
        <source>Print preferences</source>
        <translation>Druckeinstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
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
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Measurement P&amp;otential</source>
        <translation>Mess&amp;potential</translation>
    </message>
    <message>
        <source>Measurement location &amp;Graphic</source>
        <translation>&amp;Bild der Messstelle</translation>
    </message>
    <message>
        <source>Met&amp;hod of Measurement</source>
        <translation>Mess&amp;methode</translation>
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
        <translation>&amp;Abrufen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuell</translation>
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
        <translation>Q&amp;ualität</translation>
    </message>
    <message>
        <source>Meridian Energy Val&amp;ues</source>
        <translation>Energie&amp;werte</translation>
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
</TS>

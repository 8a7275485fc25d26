<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>tork::Analysis</name>
    <message>
        <source>&quot;%1&quot; must be an array of %2 numbers.</source>
        <translation>「%1」必須是含 %2 個數字的陣列。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds %2 entries; it must hold %3 numbers.</source>
        <translation>「%1」有 %2 個項目；必須是 %3 個數字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; entry %2 is not a number.</source>
        <translation>「%1」的第 %2 個項目不是數字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is missing.</source>
        <translation>缺少「%1」。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number.</source>
        <translation>「%1」必須是數字。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2; a date is a day count from 1 (31 December 1899) to below %3 (the end of 9999).</source>
        <translation>「%1」為 %2；日期是從 1（1899 年 12 月 31 日）起、小於 %3（9999 年底）的日數。</translation>
    </message>
    <message>
        <source>&quot;birthDate&quot; (%1) lies after &quot;measuredAt&quot; (%2).</source>
        <translation>「birthDate」（%1）晚於「measuredAt」（%2）。</translation>
    </message>
    <message>
        <source>The input is not valid JSON: %1 at character %2.</source>
        <translation>輸入不是有效的 JSON：第 %2 個字元處 %1。</translation>
    </message>
    <message>
        <source>The input must be one JSON object describing a measurement.</source>
        <translation>輸入必須是描述一筆量測的單一 JSON 物件。</translation>
    </message>
    <message>
        <source>&quot;values&quot; is missing.</source>
        <translation>缺少「values」。</translation>
    </message>
    <message>
        <source>&quot;isMale&quot; is missing.</source>
        <translation>缺少「isMale」。</translation>
    </message>
    <message>
        <source>&quot;isMale&quot; must be true or false.</source>
        <translation>「isMale」必須是 true 或 false。</translation>
    </message>
    <message>
        <source>The measurement is unfinished: ME%1 is %2, and every value must be above 0.</source>
        <translation>量測尚未完成：ME%1 為 %2，每個數值都必須大於 0。</translation>
    </message>
</context>
<context>
    <name>tork::App</name>
    <message>
        <source>Copyright (C) %1. All rights reserved.</source>
        <translation>Copyright (C) %1。版權所有。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be started.</source>
        <translation>無法啟動程式「%1」。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be found.</source>
        <translation>找不到程式「%1」。</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; cannot be found; it opens &quot;%2&quot; with the desktop&apos;s program for it (Debian package xdg-utils).</source>
        <translation>找不到程式「%1」；它會以桌面環境為此指定的程式開啟「%2」（Debian 套件 xdg-utils）。</translation>
    </message>
    <message>
        <source>No web browser is installed to open &quot;%1&quot;.</source>
        <translation>未安裝可開啟「%1」的網頁瀏覽器。</translation>
    </message>
    <message>
        <source>No program is installed that opens &quot;%1&quot;.</source>
        <translation>未安裝可開啟「%1」的程式。</translation>
    </message>
    <message>
        <source>the compensation factor of %1 is %2; factors run above 0 and up to %3</source>
        <translation>%1 的補償係數為 %2；係數須大於 0 且不超過 %3</translation>
    </message>
    <message>
        <source>The program folder %1 can be read by other accounts of this computer (mode %2): the patient records in it are not private. &quot;chmod 700 %1&quot; makes it so.</source>
        <translation>本電腦的其他帳號可讀取程式資料夾 %1（權限 %2）：其中的病患資料並非私有。執行「chmod 700 %1」即可設為私有。</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; the program writes no file through a link. Remove the link or choose another name.</source>
        <translation>%1 是符號連結；本程式不會透過連結寫入檔案。請移除該連結或選擇其他名稱。</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be created.</source>
        <translation>無法建立程式資料夾 %1。</translation>
    </message>
    <message>
        <source>The picture folder %1 cannot be created.</source>
        <translation>無法建立圖片資料夾 %1。</translation>
    </message>
    <message>
        <source>%1 is a file, not a program folder.</source>
        <translation>%1 是檔案，不是程式資料夾。</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be read (no access).</source>
        <translation>無法讀取程式資料夾 %1（沒有存取權限）。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2</source>
        <translation>無法讀取設定檔 %1：%2</translation>
    </message>
    <message>
        <source>Line %1 of the settings file %2 is not valid; the settings from line %1 on were not loaded.</source>
        <translation>設定檔 %2 的第 %1 行無效；自第 %1 行起的設定未載入。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written: %2</source>
        <translation>無法寫入設定檔 %1：%2</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written (is the disk full?): %2</source>
        <translation>無法寫入設定檔 %1（磁碟是否已滿？）：%2</translation>
    </message>
    <message>
        <source>There is no settings line %1 (lines run from 1 to 78).</source>
        <translation>沒有第 %1 行設定（設定行為 1 至 78）。</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes 1 or 0.</source>
        <translation>第 %1 行（%2）只接受 1 或 0。</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes a count of 2000 or more.</source>
        <translation>第 %1 行（%2）須為 2000 以上的計數值。</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes a whole number, not &quot;%3&quot;.</source>
        <translation>第 %1 行（%2）須為整數，而非「%3」。</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes milliseconds from 0 to %3, not &quot;%4&quot;.</source>
        <translation>第 %1 行（%2）須為 0 至 %3 毫秒，而非「%4」。</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes a number, not &quot;%3&quot;.</source>
        <translation>第 %1 行（%2）須為數字，而非「%3」。</translation>
    </message>
    <message>
        <source>Line %1 (%2) cannot be blank: the program would read &quot;%3&quot; instead.</source>
        <translation>第 %1 行（%2）不可空白：否則程式會讀成「%3」。</translation>
    </message>
    <message>
        <source>Line %1 (%2) takes %3, not &quot;%4&quot;.</source>
        <translation>第 %1 行（%2）須為 %3，而非「%4」。</translation>
    </message>
    <message>
        <source>The settings file %1 is being changed by another program; try again.</source>
        <translation>設定檔 %1 正由其他程式修改中；請再試一次。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be changed: its folder cannot be written.</source>
        <translation>無法修改設定檔 %1：其所在資料夾無法寫入。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be locked for a change.</source>
        <translation>無法鎖定設定檔 %1 以進行修改。</translation>
    </message>
</context>
<context>
    <name>tork::ApplicationsTab</name>
    <message>
        <source>None of your own protocols fits this measurement. Your own protocols, with the conditions that bring them up here, are made in &quot;Therapy Setup&quot;.</source>
        <translation>沒有符合此量測的自訂處方。自訂處方及其出現於此的條件，請在「治療設定」中建立。</translation>
    </message>
    <message>
        <source>Analysis List</source>
        <translation>分析清單</translation>
    </message>
    <message>
        <source>Detailed Explanation</source>
        <translation>詳細說明</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>說明：</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>功能 %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>符合大小</translation>
    </message>
</context>
<context>
    <name>tork::CalibrationGraph</name>
    <message>
        <source>Deviation from 200 uA over 1.5 s</source>
        <translation>1.5 秒內與 200 uA 的偏差</translation>
    </message>
    <message>
        <source>0 Sec</source>
        <translation>0 秒</translation>
    </message>
</context>
<context>
    <name>tork::CalibrationRun</name>
    <message>
        <source>The last calibration, on %1 at %2, failed. Check the cotton&apos;s moisture and the salt water, then calibrate again.</source>
        <translation>%1 %2 的上次校正失敗。請檢查棉花濕度與鹽水後再校正一次。</translation>
    </message>
    <message>
        <source>Please touch the cotton end of the probe with the metal end of the clamp. The system will automatically start calibration.</source>
        <translation>請以夾子的金屬端接觸探棒的棉花端，系統將自動開始校正。</translation>
    </message>
    <message>
        <source>Please touch the Electrode on Channel 1 with the metal end of the clamp. The system will automatically start calibration.</source>
        <translation>請以夾子的金屬端接觸通道 1 的電極，系統將自動開始校正。</translation>
    </message>
    <message>
        <source>Do not move until calibration is completed!</source>
        <translation>校正完成前請勿移動！</translation>
    </message>
    <message>
        <source>Calibration failure</source>
        <translation>校正失敗</translation>
    </message>
    <message>
        <source>Calibration error! Please try again.</source>
        <translation>校正錯誤！請再試一次。</translation>
    </message>
    <message>
        <source>Calibration completed! Remove the probe/electrode now.</source>
        <translation>校正完成！請移開探棒／電極。</translation>
    </message>
    <message>
        <source>Low electric conductivity. Please check: 1.NIC Cotton installation and moisture, and 2.salt water density.</source>
        <translation>導電性偏低。請檢查：1. NIC 棉花的安裝與濕度，2. 鹽水濃度。</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source> Sec</source>
        <translation> 秒</translation>
    </message>
</context>
<context>
    <name>tork::ChartView</name>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
</context>
<context>
    <name>tork::Charts</name>
    <message>
        <source>Tri.Yin-LH</source>
        <translation>三焦陰-左手</translation>
    </message>
    <message>
        <source>Tri.Yang-LH</source>
        <translation>三焦陽-左手</translation>
    </message>
    <message>
        <source>Tri.Yin-RH</source>
        <translation>三焦陰-右手</translation>
    </message>
    <message>
        <source>Tri.Yang-RH</source>
        <translation>三焦陽-右手</translation>
    </message>
    <message>
        <source>Tri.Yin-LF</source>
        <translation>三焦陰-左足</translation>
    </message>
    <message>
        <source>Tri.Yang-LF</source>
        <translation>三焦陽-左足</translation>
    </message>
    <message>
        <source>Tri.Yin-RF</source>
        <translation>三焦陰-右足</translation>
    </message>
    <message>
        <source>Tri.Yang-RF</source>
        <translation>三焦陽-右足</translation>
    </message>
    <message>
        <source>Avg: %1</source>
        <translation>平均：%1</translation>
    </message>
    <message>
        <source>Average: %1</source>
        <translation>平均：%1</translation>
    </message>
    <message>
        <source>Max: </source>
        <translation>最大: </translation>
    </message>
    <message>
        <source>Hi: </source>
        <translation>高: </translation>
    </message>
    <message>
        <source>Min: </source>
        <translation>最小: </translation>
    </message>
    <message>
        <source>Low: </source>
        <translation>低: </translation>
    </message>
    <message>
        <source>Value: %1</source>
        <translation>數值：%1</translation>
    </message>
    <message>
        <source>Autonomic Nervous System Analysis</source>
        <translation>自律神經系統分析</translation>
    </message>
    <message>
        <source>Yin-Zang</source>
        <translation>陰臟</translation>
    </message>
    <message>
        <source>Left Side</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Yang-Fu</source>
        <translation>陽腑</translation>
    </message>
    <message>
        <source>Right Side</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Yin-Yang Balance Analysis – Chart A</source>
        <translation>陰陽平衡分析 – 圖 A</translation>
    </message>
    <message>
        <source>Qi-Blood Balance Analysis – Chart A</source>
        <translation>氣血平衡分析 – 圖 A</translation>
    </message>
    <message>
        <source>-Down-</source>
        <translation>-下-</translation>
    </message>
    <message>
        <source>-Up-</source>
        <translation>-上-</translation>
    </message>
    <message>
        <source>-L-</source>
        <translation>-左-</translation>
    </message>
    <message>
        <source>-R-</source>
        <translation>-右-</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <source>Yang</source>
        <translation>陽</translation>
    </message>
    <message>
        <source>Body Energy</source>
        <translation>身體能量</translation>
    </message>
    <message>
        <source>Auto.Nervous</source>
        <translation>自律神經</translation>
    </message>
    <message>
        <source>Up/Dn: </source>
        <translation>上/下: </translation>
    </message>
    <message>
        <source>Up/Dn : </source>
        <translation>上/下 : </translation>
    </message>
    <message>
        <source>L/R: </source>
        <translation>左/右: </translation>
    </message>
    <message>
        <source>L/R : </source>
        <translation>左/右 : </translation>
    </message>
    <message>
        <source>Yi/Ya: </source>
        <translation>陰/陽: </translation>
    </message>
    <message>
        <source>Yin/Yang : </source>
        <translation>陰/陽 : </translation>
    </message>
    <message>
        <source>Energy: </source>
        <translation>能量: </translation>
    </message>
    <message>
        <source>Energy : </source>
        <translation>能量 : </translation>
    </message>
    <message>
        <source>A.Nerv: </source>
        <translation>自律: </translation>
    </message>
    <message>
        <source>A.Nervous : </source>
        <translation>自律神經 : </translation>
    </message>
    <message>
        <source>Diagram of Body Energy Balance</source>
        <translation>身體能量平衡圖</translation>
    </message>
    <message>
        <source>%1. Energy average %2 uA; highest %3, lowest %4; Integrated Index %5.</source>
        <translation>%1。能量平均 %2 uA；最高 %3，最低 %4；綜合指數 %5。</translation>
    </message>
    <message>
        <source>E.C.I. Pie Diagram</source>
        <translation>E.C.I. 圓餅圖</translation>
    </message>
    <message>
        <source>ANS Analysis</source>
        <translation>自律神經分析</translation>
    </message>
    <message>
        <source>Measurement Quality Diagram</source>
        <translation>量測品質圖</translation>
    </message>
    <message>
        <source>Meridian Excess-Deficiency Analysis – Bar Diagram</source>
        <translation>經絡虛實分析 – 長條圖</translation>
    </message>
    <message>
        <source>Meridian Excess-Deficiency Analysis – Slope Diagram</source>
        <translation>經絡虛實分析 – 折線圖</translation>
    </message>
    <message>
        <source>Ryodoraku Analysis Diagram</source>
        <translation>良導絡分析圖</translation>
    </message>
    <message>
        <source>Yin-Yang Balance A</source>
        <translation>陰陽平衡 A</translation>
    </message>
    <message>
        <source>Yin-Yang Balance B</source>
        <translation>陰陽平衡 B</translation>
    </message>
    <message>
        <source>Yin-Yang Exc/Def A</source>
        <translation>陰陽虛實 A</translation>
    </message>
    <message>
        <source>Yin-Yang Exc/Def B</source>
        <translation>陰陽虛實 B</translation>
    </message>
    <message>
        <source>Qi-Blood Balance A</source>
        <translation>氣血平衡 A</translation>
    </message>
    <message>
        <source>Qi-Blood Balance B</source>
        <translation>氣血平衡 B</translation>
    </message>
    <message>
        <source>Qi-Blood Exc/Def A</source>
        <translation>氣血虛實 A</translation>
    </message>
    <message>
        <source>Qi-Blood Exc/Def B</source>
        <translation>氣血虛實 B</translation>
    </message>
    <message>
        <source>Five Elements – Yin-Zang + Yang-Fu</source>
        <translation>五行 – 陰臟 + 陽腑</translation>
    </message>
    <message>
        <source>Five Elements – Yin-Zang</source>
        <translation>五行 – 陰臟</translation>
    </message>
    <message>
        <source>Five Elements – Yang-Fu</source>
        <translation>五行 – 陽腑</translation>
    </message>
    <message>
        <source>Average body energy data varies with each individual patient.</source>
        <translation>身體能量平均值因人而異。</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu. The smaller the gap, the better.</source>
        <translation>此圖比較陰臟與陽腑之間的氣血平衡。差距越小越好。</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance between Yin-Zang and Yang-Fu.</source>
        <translation>此圖比較陰臟與陽腑之間的氣血平衡。</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance of the meridian energy between the right side and left side of the body. The smaller the gap, the better</source>
        <translation>此圖比較身體左右兩側經絡能量的氣血平衡。差距越小越好</translation>
    </message>
    <message>
        <source>This graph compares the Qi-Blood balance of the meridian energy between the right side and left side of the body.</source>
        <translation>此圖比較身體左右兩側經絡能量的氣血平衡。</translation>
    </message>
    <message>
        <source>This graph compares the meridian energy of the Five Elements by Yin-Zang</source>
        <translation>此圖依陰臟比較五行的經絡能量</translation>
    </message>
    <message>
        <source>This graph compares the meridian energy of the Five Elements by Yang-Fu</source>
        <translation>此圖依陽腑比較五行的經絡能量</translation>
    </message>
    <message>
        <source>This graph compares the meridian energy of the Five Elements by Yin-Zang and Yang-Fu</source>
        <translation>此圖依陰臟與陽腑比較五行的經絡能量</translation>
    </message>
    <message>
        <source>Analysis Chart of Meridian Time Cycle A</source>
        <translation>經絡時辰週期分析圖 A</translation>
    </message>
    <message>
        <source>Recall Analysis Data</source>
        <translation>調閱分析資料</translation>
    </message>
    <message>
        <source>Composite Analysis</source>
        <translation>綜合分析</translation>
    </message>
    <message>
        <source>Meridian Analysis</source>
        <translation>經絡分析</translation>
    </message>
    <message>
        <source>Yin Yang Analysis</source>
        <translation>陰陽分析</translation>
    </message>
    <message>
        <source>Qi-Blood Analysis</source>
        <translation>氣血分析</translation>
    </message>
    <message>
        <source>Five Elements Analysis</source>
        <translation>五行分析</translation>
    </message>
    <message>
        <source>Meridian Time Cycle</source>
        <translation>經絡時辰週期</translation>
    </message>
    <message>
        <source>1. Source data</source>
        <translation>1. 來源資料</translation>
    </message>
    <message>
        <source>2. Comparison data</source>
        <translation>2. 比較資料</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>足</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Tolerable</source>
        <translation>尚可</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Int.Index</source>
        <translation>綜合指數</translation>
    </message>
    <message>
        <source>Integrated Index</source>
        <translation>綜合指數</translation>
    </message>
    <message>
        <source>Energetic Composite Index</source>
        <translation>能量綜合指數</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>AVG.</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Meridian Time Cycle Analysis – Chart A</source>
        <translation>經絡時辰週期分析 – 圖 A</translation>
    </message>
    <message>
        <source>Qi-Blood Excess/Deficiency Analysis – Chart A</source>
        <translation>氣血虛實分析 – 圖 A</translation>
    </message>
    <message>
        <source>Yin-Yang Excess/Deficiency Analysis – Chart A</source>
        <translation>陰陽虛實分析 – 圖 A</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Mo.Fire</source>
        <translation>君火</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Mi.Fire</source>
        <translation>相火</translation>
    </message>
    <message>
        <source>Five Elements Analysis By Yin-Zang</source>
        <translation>五行分析（陰臟）</translation>
    </message>
    <message>
        <source>Five Elements Analysis By Yang-Fu</source>
        <translation>五行分析（陽腑）</translation>
    </message>
    <message>
        <source>Five Elements Analysis With Yin-Zang And Yang-Fu Integrated</source>
        <translation>五行分析（陰臟陽腑綜合）</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Energy Average (uA), its normal band shaded</source>
        <translation>能量平均 (uA)，陰影為正常範圍</translation>
    </message>
    <message>
        <source>Integrated Index (left scale)</source>
        <translation>綜合指數（左側刻度）</translation>
    </message>
    <message>
        <source>Meridians Index (right scale)</source>
        <translation>經絡指數（右側刻度）</translation>
    </message>
    <message>
        <source>States (-3 to 3)</source>
        <translation>狀態（-3 至 3）</translation>
    </message>
    <message>
        <source>Body energy</source>
        <translation>身體能量</translation>
    </message>
    <message>
        <source>Mental</source>
        <translation>精神</translation>
    </message>
    <message>
        <source>Musculoskeletal</source>
        <translation>肌肉骨骼</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>新陳代謝</translation>
    </message>
    <message>
        <source>Autonomic</source>
        <translation>自律神經</translation>
    </message>
    <message>
        <source>No finished measurements of this patient.</source>
        <translation>此病患沒有已完成的量測。</translation>
    </message>
    <message>
        <source>Meridian Energy Comparison Chart</source>
        <translation>經絡能量比較圖</translation>
    </message>
</context>
<context>
    <name>tork::ComparisonReport</name>
    <message>
        <source>No:  %1</source>
        <translation>編號：  %1</translation>
    </message>
    <message>
        <source>Name:  %1</source>
        <translation>姓名：  %1</translation>
    </message>
    <message>
        <source>Energy:  %1</source>
        <translation>能量：  %1</translation>
    </message>
    <message>
        <source>Potential:  </source>
        <translation>電位：  </translation>
    </message>
    <message>
        <source>Measurement Date:  %1</source>
        <translation>量測日期：  %1</translation>
    </message>
    <message>
        <source>Measurement Time:  %1</source>
        <translation>量測時間：  %1</translation>
    </message>
    <message>
        <source>T.O.R.K. Report Comparisons</source>
        <translation>T.O.R.K. 比較報告</translation>
    </message>
    <message>
        <source>1. Source data</source>
        <translation>1. 來源資料</translation>
    </message>
    <message>
        <source>2. Comparison data</source>
        <translation>2. 比較資料</translation>
    </message>
</context>
<context>
    <name>tork::ConditionEditor</name>
    <message>
        <source> Individual Meridian Condition  </source>
        <translation> 單一經絡條件  </translation>
    </message>
    <message>
        <source> Five Elements Condition  </source>
        <translation> 五行條件  </translation>
    </message>
    <message>
        <source> Body Energy and Mental State Condition  </source>
        <translation> 身體能量與精神狀態條件  </translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>= Equal to</source>
        <translation>= 等於</translation>
    </message>
    <message>
        <source>&gt; Greater then</source>
        <translation>&gt; 大於</translation>
    </message>
    <message>
        <source>&lt; Smaller then</source>
        <translation>&lt; 小於</translation>
    </message>
    <message>
        <source>Range comparison</source>
        <translation>範圍比較</translation>
    </message>
    <message>
        <source>Range value</source>
        <translation>範圍數值</translation>
    </message>
    <message>
        <source> Age Condition  </source>
        <translation> 年齡條件  </translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Age &gt;=</source>
        <translation>年齡 &gt;=</translation>
    </message>
    <message>
        <source>Age &lt;=</source>
        <translation>年齡 &lt;=</translation>
    </message>
    <message>
        <source>Lowest age</source>
        <translation>最低年齡</translation>
    </message>
    <message>
        <source>Highest age</source>
        <translation>最高年齡</translation>
    </message>
    <message>
        <source>Gender choice</source>
        <translation>性別選擇</translation>
    </message>
    <message>
        <source>Lung</source>
        <translation>肺</translation>
    </message>
    <message>
        <source>Large Intestine</source>
        <translation>大腸</translation>
    </message>
    <message>
        <source>Pericardium</source>
        <translation>心包</translation>
    </message>
    <message>
        <source>Sanjiao</source>
        <translation>三焦</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>心</translation>
    </message>
    <message>
        <source>Small Intestine </source>
        <translation>小腸 </translation>
    </message>
    <message>
        <source>Spleen</source>
        <translation>脾</translation>
    </message>
    <message>
        <source>Stomach</source>
        <translation>胃</translation>
    </message>
    <message>
        <source>Liver</source>
        <translation>肝</translation>
    </message>
    <message>
        <source>Gallbladder</source>
        <translation>膽</translation>
    </message>
    <message>
        <source>Kidney</source>
        <translation>腎</translation>
    </message>
    <message>
        <source>Bladder</source>
        <translation>膀胱</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>強</translation>
    </message>
    <message>
        <source>Atypical</source>
        <translation>異常</translation>
    </message>
    <message>
        <source>Body Energy</source>
        <translation>身體能量</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>弱</translation>
    </message>
    <message>
        <source>Mental Condition</source>
        <translation>精神狀態</translation>
    </message>
    <message>
        <source>Fragile</source>
        <translation>脆弱</translation>
    </message>
    <message>
        <source>Bone &amp;&amp; Muscle</source>
        <translation>筋骨</translation>
    </message>
    <message>
        <source>Metabolism</source>
        <translation>新陳代謝</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Auto. Nervous</source>
        <translation>自律神經</translation>
    </message>
    <message>
        <source>Hypo</source>
        <translation>虛</translation>
    </message>
    <message>
        <source>Hyper</source>
        <translation>實</translation>
    </message>
</context>
<context>
    <name>tork::DataGroupPanel</name>
    <message>
        <source> list</source>
        <translation> 清單</translation>
    </message>
</context>
<context>
    <name>tork::Delivered</name>
    <message>
        <source>%1 cannot be copied to %2.</source>
        <translation>無法將 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>%1 is being copied by another process.</source>
        <translation>%1 正由另一個程序複製中。</translation>
    </message>
    <message>
        <source>%1 cannot be brought up to data version %2: %3</source>
        <translation>無法將 %1 更新至資料版本 %2：%3</translation>
    </message>
    <message>
        <source>%1 (an unreadable copy by version %2)</source>
        <translation>%1（由版本 %2 取代的無法讀取副本）</translation>
    </message>
    <message>
        <source>The delivered file %1 is missing.</source>
        <translation>缺少隨附檔案 %1。</translation>
    </message>
    <message>
        <source>%1 (version %2 by %3)</source>
        <translation>%1（版本 %2 由 %3 取代）</translation>
    </message>
</context>
<context>
    <name>tork::Device</name>
    <message>
        <source>%1 Information</source>
        <translation>%1 資訊</translation>
    </message>
    <message>
        <source>C.P.D.M. out of function%1Please check..</source>
        <translation>C.P.D.M. 無法運作%1請檢查..</translation>
    </message>
    <message>
        <source>%1 is on-line.</source>
        <translation>%1 已連線。</translation>
    </message>
    <message>
        <source>%1 is off-line.</source>
        <translation>%1 已離線。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a number from %2 to %3</source>
        <translation>「%1」必須是 %2 至 %3 的數字</translation>
    </message>
    <message>
        <source>not JSON: %1 at offset %2</source>
        <translation>不是 JSON：位置 %2 處 %1</translation>
    </message>
    <message>
        <source>a profile is a JSON object</source>
        <translation>設定檔必須是 JSON 物件</translation>
    </message>
    <message>
        <source>&quot;name&quot; is missing or empty</source>
        <translation>「name」缺少或空白</translation>
    </message>
    <message>
        <source>&quot;microamps&quot; must list 24 currents, one per ME number</source>
        <translation>「microamps」必須列出 24 個電流值，每個 ME 編號一個</translation>
    </message>
    <message>
        <source>current %1 of &quot;microamps&quot; must be a number from 0 to %2</source>
        <translation>「microamps」的第 %1 個電流值必須是 0 至 %2 的數字</translation>
    </message>
</context>
<context>
    <name>tork::Exchange</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Another CSV export is writing into %1.</source>
        <translation>另一個 CSV 匯出正在寫入 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>無法寫入資料夾 %1。</translation>
    </message>
    <message>
        <source>The main database cannot be read: %1</source>
        <translation>無法讀取主資料庫：%1</translation>
    </message>
    <message>
        <source>The export was stopped after %1.</source>
        <translation>匯出在 %1 之後中止。</translation>
    </message>
    <message>
        <source>The patients cannot be read: %1</source>
        <translation>無法讀取病患資料：%1</translation>
    </message>
    <message>
        <source>The measurements cannot be read: %1</source>
        <translation>無法讀取量測資料：%1</translation>
    </message>
    <message>
        <source>The template %1</source>
        <translation>範本 %1</translation>
    </message>
    <message>
        <source>the exchange file</source>
        <translation>交換檔</translation>
    </message>
    <message>
        <source>%1 has no table %2.</source>
        <translation>%1 沒有資料表 %2。</translation>
    </message>
    <message>
        <source>No folder was chosen.</source>
        <translation>未選擇資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>Another import or export is running in this folder: %1</source>
        <translation>此資料夾中已有另一個匯入或匯出正在進行：%1</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written.</source>
        <translation>無法寫入程式資料夾 %1。</translation>
    </message>
    <message>
        <source>the main database</source>
        <translation>主資料庫</translation>
    </message>
    <message>
        <source>%1 is not a readable database: %2</source>
        <translation>%1 不是可讀取的資料庫：%2</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>無法使用 %1：%2</translation>
    </message>
    <message>
        <source>The copied rows cannot be stored: %1</source>
        <translation>無法儲存已複製的資料列：%1</translation>
    </message>
    <message>
        <source>The rows of %1 cannot be deleted: %2</source>
        <translation>無法刪除 %1 的資料列：%2</translation>
    </message>
    <message>
        <source>Data export error!! %1</source>
        <translation>資料匯出錯誤！%1</translation>
    </message>
    <message>
        <source>Data import error!! %1</source>
        <translation>資料匯入錯誤！%1</translation>
    </message>
    <message>
        <source>Please confirm target drive space sufficiency, and select &quot;Yes&quot; to start Export.</source>
        <translation>請確認目標磁碟空間足夠，然後選擇「是」開始匯出。</translation>
    </message>
    <message>
        <source>Imported data will be added to the existing database. Proceed?</source>
        <translation>匯入的資料將加入現有資料庫。要繼續嗎？</translation>
    </message>
    <message>
        <source>Existing database will be replaced by the imported data and cannot be recovered! Please confirm!</source>
        <translation>現有資料庫將被匯入的資料取代，且無法復原！請確認！</translation>
    </message>
    <message>
        <source>Data export successful!!</source>
        <translation>資料匯出成功！</translation>
    </message>
    <message>
        <source>Imported data successfully added!</source>
        <translation>已成功加入匯入的資料！</translation>
    </message>
    <message>
        <source>Database successfully replaced with imported data!</source>
        <translation>已成功以匯入的資料取代資料庫！</translation>
    </message>
    <message>
        <source>Customized Therapy source database is empty. Import function skipped.</source>
        <translation>自訂治療的來源資料庫是空的。已略過匯入。</translation>
    </message>
    <message>
        <source>Source Patient database is empty. Import function skipped.</source>
        <translation>病患的來源資料庫是空的。已略過匯入。</translation>
    </message>
    <message>
        <source>The source file does not exist!!</source>
        <translation>來源檔案不存在！</translation>
    </message>
    <message>
        <source>The drive or file is Read-Only!!</source>
        <translation>磁碟或檔案為唯讀！</translation>
    </message>
    <message>
        <source>Drive is write-protected!!</source>
        <translation>磁碟已防寫！</translation>
    </message>
    <message>
        <source>Drive is not ready!!</source>
        <translation>磁碟尚未就緒！</translation>
    </message>
    <message>
        <source>Cannot read device or drive format error!!</source>
        <translation>無法讀取裝置或磁碟格式錯誤！</translation>
    </message>
    <message>
        <source>Can&apos;t read device or drive format error!!</source>
        <translation>無法讀取裝置或磁碟格式錯誤！</translation>
    </message>
    <message>
        <source>Insufficient disk space!!</source>
        <translation>磁碟空間不足！</translation>
    </message>
    <message>
        <source>Data export error!! ErrorCode[%1]</source>
        <translation>資料匯出錯誤！錯誤碼[%1]</translation>
    </message>
    <message>
        <source>Data import error!! ErrorCode[%1]</source>
        <translation>資料匯入錯誤！錯誤碼[%1]</translation>
    </message>
    <message>
        <source>%1 Please try again after resolving the problem.
File: %2</source>
        <translation>%1 請排除問題後再試一次。
檔案：%2</translation>
    </message>
    <message>
        <source>%1 Nothing was changed in the T.O.R.K. database. Please try again after resolving the problem.</source>
        <translation>%1 T.O.R.K. 資料庫未做任何變更。請排除問題後再試一次。</translation>
    </message>
    <message>
        <source>%1 Please try again after resolving the problem.</source>
        <translation>%1 請排除問題後再試一次。</translation>
    </message>
    <message>
        <source>There is no patient numbered &quot;%1&quot;.</source>
        <translation>沒有編號為「%1」的病患。</translation>
    </message>
    <message>
        <source>The report of measurement %1 (patient %2) cannot be made: %3</source>
        <translation>無法製作量測 %1（病患 %2）的報告：%3</translation>
    </message>
    <message>
        <source>a list is expected</source>
        <translation>應為清單</translation>
    </message>
    <message>
        <source>an object is expected</source>
        <translation>應為物件</translation>
    </message>
    <message>
        <source>a text is expected</source>
        <translation>應為文字</translation>
    </message>
    <message>
        <source>a list of texts is expected</source>
        <translation>應為文字清單</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of %2</source>
        <translation>「%1」不是 %2 其中之一</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than the %2 characters of %3</source>
        <translation>「%1」超過 %3 的 %2 個字元</translation>
    </message>
    <message>
        <source>there is none of the system %1</source>
        <translation>沒有屬於系統 %1 的識別碼</translation>
    </message>
    <message>
        <source>the patient number is empty</source>
        <translation>病患編號是空的</translation>
    </message>
    <message>
        <source>the patient number &quot;%1&quot; is longer than %2 characters</source>
        <translation>病患編號「%1」超過 %2 個字元</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no date (YYYY-MM-DD)</source>
        <translation>「%1」不是日期（YYYY-MM-DD）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; lacks the day: a birth date is kept as a whole date</source>
        <translation>「%1」缺少日：出生日期須以完整日期儲存</translation>
    </message>
    <message>
        <source>The file is no JSON: %1 at character %2.</source>
        <translation>檔案不是 JSON：第 %2 個字元處 %1。</translation>
    </message>
    <message>
        <source>The file holds no FHIR resource (a JSON object is expected).</source>
        <translation>檔案中沒有 FHIR 資源（應為 JSON 物件）。</translation>
    </message>
    <message>
        <source>%1: a list is expected</source>
        <translation>%1：應為清單</translation>
    </message>
    <message>
        <source>%1: a resource with its type is expected</source>
        <translation>%1：應為含類型的資源</translation>
    </message>
    <message>
        <source>resourceType &quot;%1&quot;: a Bundle or a Patient is expected.</source>
        <translation>resourceType「%1」：應為 Bundle 或 Patient。</translation>
    </message>
    <message>
        <source>%1, identifier: the patient number &quot;%2&quot; is also that of %3</source>
        <translation>%1，identifier：病患編號「%2」也屬於 %3</translation>
    </message>
    <message>
        <source>%1, gender: none is given; a new patient is stored as male or female</source>
        <translation>%1，gender：未提供；新病患須以男性或女性儲存</translation>
    </message>
    <message>
        <source>%1, gender: %2; a new patient is stored as male or female</source>
        <translation>%1，gender：%2；新病患須以男性或女性儲存</translation>
    </message>
    <message>
        <source>Patient %1: %2</source>
        <translation>病患 %1：%2</translation>
    </message>
    <message>
        <source>would add patient %1 %2</source>
        <translation>將新增病患 %1 %2</translation>
    </message>
    <message>
        <source>added patient %1 %2</source>
        <translation>已新增病患 %1 %2</translation>
    </message>
    <message>
        <source>would update patient %1: %2</source>
        <translation>將更新病患 %1：%2</translation>
    </message>
    <message>
        <source>updated patient %1: %2</source>
        <translation>已更新病患 %1：%2</translation>
    </message>
    <message>
        <source>%1 patients would be added, %2 would be updated, %3 unchanged; %4 other resources left aside.</source>
        <translation>將新增 %1 位病患、更新 %2 位、%3 位不變；略過 %4 個其他資源。</translation>
    </message>
    <message>
        <source>%1 patients added, %2 updated, %3 unchanged; %4 other resources left aside.</source>
        <translation>已新增 %1 位病患、更新 %2 位、%3 位不變；略過 %4 個其他資源。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 names no identifier system (one absolute URI on one line, such as https://clinic.example/patient-number).</source>
        <translation>%1 未指定識別碼系統（單獨一行的絕對 URI，例如 https://clinic.example/patient-number）。</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>無法移除 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The file is a link; only an ordinary file is read.</source>
        <translation>此檔案是連結；只會讀取一般檔案。</translation>
    </message>
    <message>
        <source>The file is not an ordinary file (a folder, a device or a pipe); only an ordinary file is read.</source>
        <translation>此檔案不是一般檔案（而是資料夾、裝置或管道）；只會讀取一般檔案。</translation>
    </message>
    <message>
        <source>%1. %2 is already the new one: the pair is not whole; export again.</source>
        <translation>%1。%2 已是新檔：這組檔案不完整；請重新匯出。</translation>
    </message>
</context>
<context>
    <name>tork::FileChoice</name>
    <message>
        <source>Pictures (%1);;All Files (*)</source>
        <translation>圖片 (%1);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Execution File</source>
        <translation>執行檔</translation>
    </message>
    <message>
        <source>Executable Files (*)</source>
        <translation>執行檔 (*)</translation>
    </message>
    <message>
        <source>Parameter or File</source>
        <translation>參數或檔案</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
</context>
<context>
    <name>tork::FolderChooser</name>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>資料夾清單</translation>
    </message>
</context>
<context>
    <name>tork::FormDialog</name>
    <message>
        <source>Discard the changes?</source>
        <translation>要放棄變更嗎？</translation>
    </message>
</context>
<context>
    <name>tork::GraphFrame</name>
    <message>
        <source>: no readings</source>
        <translation>：無讀數</translation>
    </message>
    <message>
        <source>: %1 readings, last %2 uA</source>
        <translation>：%1 筆讀數，最後 %2 uA</translation>
    </message>
</context>
<context>
    <name>tork::Lamp</name>
    <message>
        <source>, blinking</source>
        <translation>，閃爍</translation>
    </message>
</context>
<context>
    <name>tork::Language</name>
    <message>
        <source>The translation %1 cannot be read; the program speaks English.</source>
        <translation>無法讀取翻譯檔 %1；程式將使用英文。</translation>
    </message>
    <message>
        <source>The program does not speak &quot;%1&quot;; --language takes %2.</source>
        <translation>程式不支援「%1」；--language 可用 %2。</translation>
    </message>
</context>
<context>
    <name>tork::LaunchRows</name>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Execution File</source>
        <translation>執行檔</translation>
    </message>
    <message>
        <source>Parameter or File</source>
        <translation>參數或檔案</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>測試</translation>
    </message>
    <message>
        <source> Description</source>
        <translation> 說明</translation>
    </message>
    <message>
        <source> Execution File</source>
        <translation> 執行檔</translation>
    </message>
    <message>
        <source> Parameter or File</source>
        <translation> 參數或檔案</translation>
    </message>
    <message>
        <source>Choose </source>
        <translation>選擇 </translation>
    </message>
    <message>
        <source>Test </source>
        <translation>測試 </translation>
    </message>
</context>
<context>
    <name>tork::MeasureGraph</name>
    <message>
        <source>Measurement graph</source>
        <translation>量測曲線</translation>
    </message>
    <message>
        <source>Deviation from the baseline over 2.5 s</source>
        <translation>2.5 秒內與基準線的偏差</translation>
    </message>
    <message>
        <source>0 Sec</source>
        <translation>0 秒</translation>
    </message>
</context>
<context>
    <name>tork::MeasurementListModel</name>
    <message>
        <source>HI</source>
        <translation>高</translation>
    </message>
    <message>
        <source>NRM</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>量測</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能量</translation>
    </message>
    <message>
        <source>M.Age</source>
        <translation>量測年齡</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>電位</translation>
    </message>
</context>
<context>
    <name>tork::MeasuringRun</name>
    <message>
        <source>%1 is off-line! Please reconnect the device.</source>
        <translation>%1 未連線！請重新連接儀器。</translation>
    </message>
    <message>
        <source>Do you want to clear the values first?</source>
        <translation>要先清除數值嗎？</translation>
    </message>
    <message>
        <source>You have selected High Potential Measurement. Please confirm!</source>
        <translation>您已選擇高電位量測，請確認！</translation>
    </message>
    <message>
        <source>Time out! Do you wish to continue measurements?</source>
        <translation>逾時！是否繼續量測？</translation>
    </message>
    <message>
        <source>Begin measurement with the measurement point shown in the graph. Or choose your own starting point.</source>
        <translation>請從圖中所示的量測點開始量測，或自行選擇起始點。</translation>
    </message>
    <message>
        <source>Press [Start] to measurement.</source>
        <translation>請按 [開始] 進行量測。</translation>
    </message>
    <message>
        <source>Keep the probe stable while taking measurements.</source>
        <translation>量測時請保持探棒穩定。</translation>
    </message>
    <message>
        <source>Taking measurements, Please wait..</source>
        <translation>量測中，請稍候..</translation>
    </message>
    <message>
        <source>Measurement complete. Proceed to the next point.</source>
        <translation>量測完成，請進行下一點。</translation>
    </message>
    <message>
        <source>Measurement complete. Please wait..</source>
        <translation>量測完成，請稍候..</translation>
    </message>
</context>
<context>
    <name>tork::Meridians</name>
    <message>
        <source>Lung Meridian</source>
        <translation>肺經</translation>
    </message>
    <message>
        <source>Hand-TaiYin</source>
        <translation>手太陰</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Pericardium Meridian</source>
        <translation>心包經</translation>
    </message>
    <message>
        <source>Hand-JueYin</source>
        <translation>手厥陰</translation>
    </message>
    <message>
        <source>Mi.Fire</source>
        <translation>相火</translation>
    </message>
    <message>
        <source>Heart Meridian</source>
        <translation>心經</translation>
    </message>
    <message>
        <source>Hand-Shaoyin</source>
        <translation>手少陰</translation>
    </message>
    <message>
        <source>Mo.Fire</source>
        <translation>君火</translation>
    </message>
    <message>
        <source>Small Intestine Meridian</source>
        <translation>小腸經</translation>
    </message>
    <message>
        <source>Hand-TaiYang</source>
        <translation>手太陽</translation>
    </message>
    <message>
        <source>Triple Energizer Meridian</source>
        <translation>三焦經</translation>
    </message>
    <message>
        <source>Hand-Shaoyang</source>
        <translation>手少陽</translation>
    </message>
    <message>
        <source>Large Intestine Meridian</source>
        <translation>大腸經</translation>
    </message>
    <message>
        <source>Hand-YangMin</source>
        <translation>手陽明</translation>
    </message>
    <message>
        <source>Spleen Meridian</source>
        <translation>脾經</translation>
    </message>
    <message>
        <source>Foot-TaiYin</source>
        <translation>足太陰</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Liver Meridian</source>
        <translation>肝經</translation>
    </message>
    <message>
        <source>Foot-JueYin</source>
        <translation>足厥陰</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Kidney Meridian</source>
        <translation>腎經</translation>
    </message>
    <message>
        <source>Foot-ShaoYin</source>
        <translation>足少陰</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Bladder Meridian</source>
        <translation>膀胱經</translation>
    </message>
    <message>
        <source>Foot-TaiYang</source>
        <translation>足太陽</translation>
    </message>
    <message>
        <source>Gallbladder Meridian</source>
        <translation>膽經</translation>
    </message>
    <message>
        <source>Foot-ShaoYang</source>
        <translation>足少陽</translation>
    </message>
    <message>
        <source>Stomach Meridian</source>
        <translation>胃經</translation>
    </message>
    <message>
        <source>Foot-YangMing</source>
        <translation>足陽明</translation>
    </message>
</context>
<context>
    <name>tork::Messages</name>
    <message>
        <source>Information</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Caution</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>重要</translation>
    </message>
</context>
<context>
    <name>tork::Modal</name>
    <message>
        <source>This function is not available in this version.</source>
        <translation>此版本不提供此功能。</translation>
    </message>
</context>
<context>
    <name>tork::PatientListModel</name>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Patient No</source>
        <translation>病患編號</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>D.O.B.</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>年齡</translation>
    </message>
    <message>
        <source>Latest Measurement Date</source>
        <translation>最近量測日期</translation>
    </message>
    <message>
        <source>Tel No.</source>
        <translation>電話</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <source>Mobile No.</source>
        <translation>行動電話</translation>
    </message>
    <message>
        <source>Fax No.</source>
        <translation>傳真</translation>
    </message>
</context>
<context>
    <name>tork::PatientListPanel</name>
    <message>
        <source>No search in this column</source>
        <translation>此欄位無法搜尋</translation>
    </message>
    <message>
        <source>Ready to search</source>
        <translation>可以搜尋</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>已找到</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>Searc&amp;h: </source>
        <translation>搜尋(&amp;H)：</translation>
    </message>
    <message>
        <source>S&amp;tart Searching</source>
        <translation>開始搜尋(&amp;T)</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>總筆數：</translation>
    </message>
    <message>
        <source>Patients</source>
        <translation>病患</translation>
    </message>
    <message>
        <source>Example: </source>
        <translation>範例：</translation>
    </message>
</context>
<context>
    <name>tork::PictureView</name>
    <message>
        <source>The file is not a picture that can be shown:
</source>
        <translation>此檔案不是可顯示的圖片：
</translation>
    </message>
</context>
<context>
    <name>tork::PrintTab</name>
    <message>
        <source> Print Format  </source>
        <translation> 列印格式  </translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>簡易</translation>
    </message>
    <message>
        <source>Report Header</source>
        <translation>報告標頭</translation>
    </message>
    <message>
        <source>Patient Data</source>
        <translation>病患資料</translation>
    </message>
    <message>
        <source>Data of Meridian Measurement</source>
        <translation>經絡量測資料</translation>
    </message>
    <message>
        <source>Compensated Value</source>
        <translation>補償值</translation>
    </message>
    <message>
        <source>Body Energy and Mental State</source>
        <translation>身體能量與精神狀態</translation>
    </message>
    <message>
        <source>Meridian Analysis</source>
        <translation>經絡分析</translation>
    </message>
    <message>
        <source>Ryodoraku Analysis</source>
        <translation>良導絡分析</translation>
    </message>
    <message>
        <source>Protocols Advice of Points</source>
        <translation>處方建議（穴位）</translation>
    </message>
    <message>
        <source>Protocols Advice of Herbs</source>
        <translation>處方建議（草藥）</translation>
    </message>
    <message>
        <source>Dietary Regimen Advice</source>
        <translation>飲食調理建議</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>應用</translation>
    </message>
    <message>
        <source>Symptoms and  Notes</source>
        <translation>症狀與備註</translation>
    </message>
    <message>
        <source>Composite Analysis</source>
        <translation>綜合分析</translation>
    </message>
    <message>
        <source>Body Energy Balance</source>
        <translation>身體能量平衡</translation>
    </message>
    <message>
        <source>E.C.I.  Pie Diagram</source>
        <translation>E.C.I. 圓餅圖</translation>
    </message>
    <message>
        <source>Auto.Nervous Analysis</source>
        <translation>自律神經分析</translation>
    </message>
    <message>
        <source>Meridian  Analysis</source>
        <translation>經絡分析</translation>
    </message>
    <message>
        <source>Bar Diagram</source>
        <translation>長條圖</translation>
    </message>
    <message>
        <source>Slope Diagram</source>
        <translation>折線圖</translation>
    </message>
    <message>
        <source>Ryodoraku Diagram</source>
        <translation>良導絡圖</translation>
    </message>
    <message>
        <source>Yin-Yang Analysis</source>
        <translation>陰陽分析</translation>
    </message>
    <message>
        <source>Balance Diagram (A)</source>
        <translation>平衡圖 (A)</translation>
    </message>
    <message>
        <source>Excess-deficiency Diagram (A)</source>
        <translation>虛實圖 (A)</translation>
    </message>
    <message>
        <source>Qi-Blood Analysis</source>
        <translation>氣血分析</translation>
    </message>
    <message>
        <source>Five Elements Analysis</source>
        <translation>五行分析</translation>
    </message>
    <message>
        <source>Integrated Analysis</source>
        <translation>綜合分析</translation>
    </message>
    <message>
        <source>Yin-Zang Analysis</source>
        <translation>陰臟分析</translation>
    </message>
    <message>
        <source>Yang-Fu Analysis</source>
        <translation>陽腑分析</translation>
    </message>
    <message>
        <source>Meridian Time Cycle</source>
        <translation>經絡時辰週期</translation>
    </message>
    <message>
        <source>Time Cycle Analysis (A)</source>
        <translation>時辰週期分析 (A)</translation>
    </message>
    <message>
        <source> Print Mode  </source>
        <translation> 列印模式  </translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Monochrome</source>
        <translation>單色</translation>
    </message>
    <message>
        <source> Print Font Size  </source>
        <translation> 列印字型大小  </translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Form Feed </source>
        <translation>換頁 </translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>第一頁</translation>
    </message>
    <message>
        <source>Every Page</source>
        <translation>每一頁</translation>
    </message>
    <message>
        <source>Form Feed</source>
        <translation>換頁</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>上邊界</translation>
    </message>
    <message>
        <source>Top margin unit</source>
        <translation>上邊界單位</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>預覽(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>另存為 PDF(&amp;S)…</translation>
    </message>
    <message>
        <source>Printer Set&amp;up</source>
        <translation>印表機設定(&amp;U)</translation>
    </message>
    <message>
        <source>These parts of the report cannot be read and are left out:
</source>
        <translation>報告的下列部分無法讀取，已略過：
</translation>
    </message>
</context>
<context>
    <name>tork::Program</name>
    <message>
        <source>The current measurement could not be read again:
</source>
        <translation>無法重新讀取目前的量測：
</translation>
    </message>
</context>
<context>
    <name>tork::Protocols</name>
    <message>
        <source>ProCond must hold 24 digits</source>
        <translation>ProCond 必須有 24 位數字</translation>
    </message>
    <message>
        <source>ProAnd must hold 24 digits</source>
        <translation>ProAnd 必須有 24 位數字</translation>
    </message>
    <message>
        <source>ProCond item %1: &quot;%2&quot; is not a choice of this item</source>
        <translation>ProCond 第 %1 項：「%2」不是此項目的選項</translation>
    </message>
    <message>
        <source>ProAnd item %1: &quot;%2&quot; is not allowed here</source>
        <translation>ProAnd 第 %1 項：此處不允許「%2」</translation>
    </message>
    <message>
        <source>the lowest age %1 is above the highest age %2</source>
        <translation>最低年齡 %1 高於最高年齡 %2</translation>
    </message>
    <message>
        <source>no item is set, so the condition can never be satisfied</source>
        <translation>未設定任何項目，因此此條件永遠無法成立</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>無法建立 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>This protocol is stored in the practice&apos;s shared database on %1: every desk and everyone with the practice&apos;s access to that server can change the program it starts.</source>
        <translation>此處方儲存在診所位於 %1 的共用資料庫中：每個工作站以及擁有該伺服器診所存取權的人，都能變更它所啟動的程式。</translation>
    </message>
    <message>
        <source>This protocol is stored in the database %1: everyone who can write to that file, and every exchange file imported into it, can change the program it starts.</source>
        <translation>此處方儲存在資料庫 %1 中：任何能寫入該檔案的人，以及匯入其中的每個交換檔，都能變更它所啟動的程式。</translation>
    </message>
    <message>
        <source>open &quot;%1&quot; with the desktop&apos;s program for it</source>
        <translation>以桌面環境為此指定的程式開啟「%1」</translation>
    </message>
    <message>
        <source>start the program

    %1

with the arguments

    %2
</source>
        <translation>啟動程式

    %1

並使用參數

    %2
</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（無）</translation>
    </message>
    <message>
        <source>The protocol &quot;%1&quot; asks to %2
%3

Start it? Only if you know this program and trust it. This desk then starts exactly this program with these arguments without asking again; any change of them asks again.</source>
        <translation>處方「%1」要求%2
%3

要啟動嗎？僅在您認識且信任此程式時才啟動。之後本工作站會直接以這些參數啟動這個程式而不再詢問；若有任何變更則會再次詢問。</translation>
    </message>
    <message>
        <source>The agreement cannot be kept, so the next start asks again: %1</source>
        <translation>無法保存此同意，因此下次啟動時會再次詢問：%1</translation>
    </message>
</context>
<context>
    <name>tork::Readout</name>
    <message>
        <source>off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>紫色</translation>
    </message>
</context>
<context>
    <name>tork::Records</name>
    <message>
        <source>The patient %1 is no longer in the database; the measurement was not saved.</source>
        <translation>病患 %1 已不在資料庫中；量測未儲存。</translation>
    </message>
    <message>
        <source>Patient number is already taken and is named<byte value="xd"/>
 [ %1 ] ! <byte value="xd"/>
Please input a new number.</source>
        <translation>病患編號已被使用，使用者為<byte value="xd"/>
 [ %1 ] ！<byte value="xd"/>
請輸入新的編號。</translation>
    </message>
</context>
<context>
    <name>tork::Report</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>The document for %1 could not be made.</source>
        <translation>無法製作 %1 的文件。</translation>
    </message>
</context>
<context>
    <name>tork::ReportOutput</name>
    <message>
        <source>Save as PDF</source>
        <translation>另存為 PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not take the document: %2</source>
        <translation>印表機「%1」未接受文件：%2</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>印表機設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The file
%1
exists already. Replace it?</source>
        <translation>檔案
%1
已存在。要取代嗎？</translation>
    </message>
    <message>
        <source>No printer is chosen. Choose one with &quot;Printer Setup&quot;, or keep the report with &quot;Save as PDF…&quot;.</source>
        <translation>尚未選擇印表機。請以「印表機設定」選擇印表機，或以「另存為 PDF…」保存報告。</translation>
    </message>
    <message>
        <source>The report was saved as %1.</source>
        <translation>報告已儲存為 %1。</translation>
    </message>
</context>
<context>
    <name>tork::ReportSections</name>
    <message>
        <source>Gender: </source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>N.A.</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Print date: %1, %2</source>
        <translation>列印日期：%1，%2</translation>
    </message>
    <message>
        <source>%1 Printed.  Page: %2</source>
        <translation>%1 列印。  頁次：%2</translation>
    </message>
    <message>
        <source>T.O.R.K. Analysis Data Report</source>
        <translation>T.O.R.K. 分析資料報告</translation>
    </message>
    <message>
        <source>Measurement Date: %1 : %2</source>
        <translation>量測日期：%1 : %2</translation>
    </message>
    <message>
        <source>%1 Version: 6</source>
        <translation>%1 版本：6</translation>
    </message>
    <message>
        <source>M.Age:  %1</source>
        <translation>量測年齡：  %1</translation>
    </message>
    <message>
        <source>No:  %1</source>
        <translation>編號：  %1</translation>
    </message>
    <message>
        <source>Name:  %1</source>
        <translation>姓名：  %1</translation>
    </message>
    <message>
        <source>D.O.B:  %1</source>
        <translation>生日：%1</translation>
    </message>
    <message>
        <source>Address:  %1</source>
        <translation>地址：  %1</translation>
    </message>
    <message>
        <source>Tel No:  %1</source>
        <translation>電話：  %1</translation>
    </message>
    <message>
        <source>Measuring potential: </source>
        <translation>量測電位：</translation>
    </message>
    <message>
        <source>High potential (extended method)</source>
        <translation>高電位（延伸量測法）</translation>
    </message>
    <message>
        <source>Normal potential (normal method)</source>
        <translation>正常電位（一般量測法）</translation>
    </message>
    <message>
        <source>Unit: uA</source>
        <translation>單位：uA</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>org.</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>cmp.</source>
        <translation>補償</translation>
    </message>
    <message>
        <source>E.C.I.:</source>
        <translation>E.C.I.：</translation>
    </message>
    <message>
        <source>Body Energy:</source>
        <translation>身體能量：</translation>
    </message>
    <message>
        <source>Ratio of mental state:</source>
        <translation>精神狀態比值：</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source> / Down</source>
        <translation> / 下</translation>
    </message>
    <message>
        <source>musculoskeletal systems:</source>
        <translation>肌肉骨骼系統：</translation>
    </message>
    <message>
        <source> / Right</source>
        <translation> / 右</translation>
    </message>
    <message>
        <source>Metabolism function:</source>
        <translation>代謝功能：</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <source> / Yang</source>
        <translation> / 陽</translation>
    </message>
    <message>
        <source>Function of autonomic nerve:</source>
        <translation>自律神經功能：</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>高</translation>
    </message>
    <message>
        <source> / Low</source>
        <translation> / 低</translation>
    </message>
</context>
<context>
    <name>tork::SimulatorPanel</name>
    <message>
        <source>Simulated instrument</source>
        <translation>模擬儀器</translation>
    </message>
    <message>
        <source>Opens and closes the simulated instrument&apos;s panel</source>
        <translation>開啟或關閉模擬儀器面板</translation>
    </message>
    <message>
        <source>Virtual patient:</source>
        <translation>虛擬病患：</translation>
    </message>
    <message>
        <source>Probe point</source>
        <translation>探棒穴位</translation>
    </message>
    <message>
        <source>Touch point</source>
        <translation>接觸穴位</translation>
    </message>
    <message>
        <source>Touch reference</source>
        <translation>接觸參考電極</translation>
    </message>
    <message>
        <source>Lift</source>
        <translation>抬起</translation>
    </message>
    <message>
        <source>Probe:</source>
        <translation>探棒：</translation>
    </message>
    <message>
        <source>measures and calibrates by itself</source>
        <translation>自動量測與校正</translation>
    </message>
    <message>
        <source>Virtual operator:</source>
        <translation>虛擬操作者：</translation>
    </message>
    <message>
        <source>Instrument:</source>
        <translation>儀器：</translation>
    </message>
    <message>
        <source>full-scale count</source>
        <translation>滿刻度計數</translation>
    </message>
    <message>
        <source> counts</source>
        <translation> 計數</translation>
    </message>
    <message>
        <source>Reference reads:</source>
        <translation>參考讀值：</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>Reply time:</source>
        <translation>回應時間：</translation>
    </message>
    <message>
        <source> % refused</source>
        <translation> % 拒絕</translation>
    </message>
    <message>
        <source>Commands refused</source>
        <translation>拒絕的指令</translation>
    </message>
    <message>
        <source>Refuse next 3</source>
        <translation>拒絕接下來 3 個</translation>
    </message>
    <message>
        <source>C.P.D.M. fault</source>
        <translation>C.P.D.M. 故障</translation>
    </message>
    <message>
        <source>Faults:</source>
        <translation>故障：</translation>
    </message>
    <message>
        <source>USB cable:</source>
        <translation>USB 傳輸線：</translation>
    </message>
    <message>
        <source>Unplug</source>
        <translation>拔除</translation>
    </message>
    <message>
        <source>Plug in</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>in the air</source>
        <translation>懸空</translation>
    </message>
    <message>
        <source>on the reference clamp</source>
        <translation>位於參考夾</translation>
    </message>
    <message>
        <source>on </source>
        <translation>位於 </translation>
    </message>
    <message>
        <source>%1, probe %2, %3 potential
lamps A %4 B %5 C %6 F %7 I %8, last command %9</source>
        <translation>%1，探棒%2，%3電位
燈號 A %4 B %5 C %6 F %7 I %8，最後指令 %9</translation>
    </message>
    <message>
        <source>Plugged in</source>
        <translation>已插入</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>已拔除</translation>
    </message>
    <message>
        <source>high</source>
        <translation>高</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>tork::Statements</name>
    <message>
        <source>Low body energy. Primordial Qi is deficient.</source>
        <translation>身體能量偏低，元氣不足。</translation>
    </message>
    <message>
        <source>Body energy and primordial energy are slightly weak.</source>
        <translation>身體能量與元氣稍弱。</translation>
    </message>
    <message>
        <source>Body energy and primordial Qi are marginally deficient, but still normal.</source>
        <translation>身體能量與元氣略為不足，但仍屬正常。</translation>
    </message>
    <message>
        <source>Body energy and primordial Qi are normal.</source>
        <translation>身體能量與元氣正常。</translation>
    </message>
    <message>
        <source>Body energy and primordial Qi are marginally heightened, but still normal.</source>
        <translation>身體能量與元氣略為偏高，但仍屬正常。</translation>
    </message>
    <message>
        <source>Body energy is slightly excessive.</source>
        <translation>身體能量稍偏旺盛。</translation>
    </message>
    <message>
        <source>Body energy is excessive, and full of vigor.</source>
        <translation>身體能量過盛，精力充沛。</translation>
    </message>
    <message>
        <source>Qi-Blood is excessive in lower-jiao and psychasthenia is obvious.</source>
        <translation>下焦氣血偏實，神經衰弱明顯。</translation>
    </message>
    <message>
        <source>Qi-Blood is deficient in upper-jiao; There is a moderate tendency for psychasthenia.</source>
        <translation>上焦氣血不足，有中度神經衰弱傾向。</translation>
    </message>
    <message>
        <source>Qi-blood is slightly deficient in upper-jiao and spiritual activity is slightly low.</source>
        <translation>上焦氣血稍虛，精神活動略低。</translation>
    </message>
    <message>
        <source>Qi-Blood is balanced in upper-jiao and lower-jiao, and the spiritual activity is normal.</source>
        <translation>上焦與下焦氣血平衡，精神活動正常。</translation>
    </message>
    <message>
        <source>Qi-Blood is slightly excessive in upper-jiao; There is a slight mental stress.</source>
        <translation>上焦氣血稍偏實，有輕微精神壓力。</translation>
    </message>
    <message>
        <source>The upper-jiao is excessive while the lower-jiao is deficient, which shows a moderate mental stress.</source>
        <translation>上焦偏實而下焦偏虛，顯示有中度精神壓力。</translation>
    </message>
    <message>
        <source>Qi-Blood is excessive in upper-jiao and mental stress is obvious.</source>
        <translation>上焦氣血偏實，精神壓力明顯。</translation>
    </message>
    <message>
        <source>Qi-Blood is deficient on the left side and complications of the musculoskeletal system are obvious.</source>
        <translation>左側氣血不足，肌肉骨骼系統問題明顯。</translation>
    </message>
    <message>
        <source>Qi-Blood is excessive on the right side and musculoskeletal system complications are likely.</source>
        <translation>右側氣血偏實，肌肉骨骼系統可能出現問題。</translation>
    </message>
    <message>
        <source>Qi-Blood is slightly excessive on the right side and musculoskeletal system is slightly imbalanced.</source>
        <translation>右側氣血稍偏實，肌肉骨骼系統略為失衡。</translation>
    </message>
    <message>
        <source>Qi-Blood is balanced and the musculoskeletal system is functioning normally.</source>
        <translation>氣血平衡，肌肉骨骼系統功能正常。</translation>
    </message>
    <message>
        <source>There are slight imbalance and complications in the msculoskeletal system.</source>
        <translation>肌肉骨骼系統略有失衡與問題。</translation>
    </message>
    <message>
        <source>Left side is excessive while right side is deficient and musculoskeletal system is not functioning properly.</source>
        <translation>左側偏實而右側偏虛，肌肉骨骼系統功能不佳。</translation>
    </message>
    <message>
        <source>Qi-Blood on the right side is deficient and the musculoskeletal system has obvious complications.</source>
        <translation>右側氣血不足，肌肉骨骼系統問題明顯。</translation>
    </message>
    <message>
        <source>Yang-Fu(Organs) are greater than Yin-Zang(Viscera); Metabolic function exhibits anomalous increase.</source>
        <translation>陽腑大於陰臟；代謝功能異常亢進。</translation>
    </message>
    <message>
        <source>Yang is greater than Yin and there is an increase in metabolic function.</source>
        <translation>陽大於陰，代謝功能亢進。</translation>
    </message>
    <message>
        <source>Yang is greater than Yin and body metabolism is moderately fast.</source>
        <translation>陽大於陰，身體代謝中度偏快。</translation>
    </message>
    <message>
        <source>Yin and Yang are balanced and body metabolism is normal.</source>
        <translation>陰陽平衡，身體代謝正常。</translation>
    </message>
    <message>
        <source>Yin is greater than Yang and body metabolism is slightly slow.</source>
        <translation>陰大於陽，身體代謝稍慢。</translation>
    </message>
    <message>
        <source>Yin is greater than Yang and metabolic fuction decreases.</source>
        <translation>陰大於陽，代謝功能降低。</translation>
    </message>
    <message>
        <source>Yin-Zang(Viscera) are greater than Yang-Fu(Organs) and metabolism is markedly deficient.</source>
        <translation>陰臟大於陽腑，代謝明顯不足。</translation>
    </message>
    <message>
        <source>Autonomic nervous system is normal.</source>
        <translation>自律神經系統正常。</translation>
    </message>
    <message>
        <source>Autonomic nervous system is slightly imbalanced.</source>
        <translation>自律神經系統輕度失衡。</translation>
    </message>
    <message>
        <source>Autonomic nervous system is moderately imbalanced.</source>
        <translation>自律神經系統中度失衡。</translation>
    </message>
    <message>
        <source>Autonomic nervous system is obviously imbalanced.</source>
        <translation>自律神經系統明顯失衡。</translation>
    </message>
    <message>
        <source>Due to low body energy, beware of possible complications in body functions and meridians.</source>
        <translation>由於身體能量偏低，請留意身體機能與經絡可能出現的併發問題。</translation>
    </message>
    <message>
        <source>State of body energy</source>
        <translation>身體能量狀態</translation>
    </message>
    <message>
        <source>State of mental stress</source>
        <translation>精神壓力狀態</translation>
    </message>
    <message>
        <source>Musculoskeletal system</source>
        <translation>肌肉骨骼系統</translation>
    </message>
    <message>
        <source>Metabolism of the body</source>
        <translation>身體代謝</translation>
    </message>
    <message>
        <source>Function of autonomic nerve</source>
        <translation>自律神經功能</translation>
    </message>
    <message>
        <source>[%1 Atypical]</source>
        <translation>[%1異常]</translation>
    </message>
    <message>
        <source>The reference texts cannot be read: </source>
        <translation>無法讀取參考文字：</translation>
    </message>
</context>
<context>
    <name>tork::Storage</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 已損毀：%2</translation>
    </message>
    <message>
        <source>%1 is not a main database: it has no table %2.</source>
        <translation>%1 不是主資料庫：缺少資料表 %2。</translation>
    </message>
    <message>
        <source>%1 is not a main database: its table %2 has no column %3.</source>
        <translation>%1 不是主資料庫：其資料表 %2 缺少欄位 %3。</translation>
    </message>
    <message>
        <source>%1 holds rows the main database cannot: %2.</source>
        <translation>%1 含有主資料庫無法容納的資料列：%2。</translation>
    </message>
    <message>
        <source>%1 cannot be kept as %2: %3</source>
        <translation>無法將 %1 保留為 %2：%3</translation>
    </message>
    <message>
        <source>%1 exists already; choose another name.</source>
        <translation>%1 已存在；請選擇其他名稱。</translation>
    </message>
    <message>
        <source>%1 is being written by another backup.</source>
        <translation>%1 正由另一個備份寫入中。</translation>
    </message>
    <message>
        <source>%1 cannot be written.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be copied to %2: %3</source>
        <translation>無法將 %1 複製到 %2：%3</translation>
    </message>
    <message>
        <source>The main database on %1 is in use by %2 other connection(s) of the program (is it running on another desk?); close it there first.</source>
        <translation>%1 上的主資料庫正被本程式的 %2 個其他連線使用（是否在其他工作站上執行中？）；請先在該處關閉。</translation>
    </message>
    <message>
        <source>The main database on %1 cannot be replaced: %2</source>
        <translation>無法取代 %1 上的主資料庫：%2</translation>
    </message>
    <message>
        <source>The backup folder %1 cannot be made.</source>
        <translation>無法建立備份資料夾 %1。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>The main database %1 is in use (is the program running?); close it first.</source>
        <translation>主資料庫 %1 使用中（程式是否正在執行？）；請先關閉。</translation>
    </message>
    <message>
        <source>Another restore of %1 is running.</source>
        <translation>另一個 %1 的還原正在進行。</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be written.</source>
        <translation>無法寫入 %1 所在的資料夾。</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>無法取代 %1：%2</translation>
    </message>
    <message>
        <source>The table %1 of %2 is %3; only a table of stored rows can be copied.</source>
        <translation>%2 的資料表 %1 是%3；只能複製儲存資料列的資料表。</translation>
    </message>
    <message>
        <source>The table %1 cannot be read: %2</source>
        <translation>無法讀取資料表 %1：%2</translation>
    </message>
    <message>
        <source>The table %1 of %2 lacks the column(s) %3.</source>
        <translation>%2 的資料表 %1 缺少欄位 %3。</translation>
    </message>
    <message>
        <source>The table %1 of %2 holds %3 rows, but %4 of them were copied.</source>
        <translation>%2 的資料表 %1 有 %3 列，但只複製了 %4 列。</translation>
    </message>
    <message>
        <source>The rows of %1 cannot be written into %2: %3</source>
        <translation>無法將 %1 的資料列寫入 %2：%3</translation>
    </message>
    <message>
        <source>The numbering of %1 in %2 cannot be set: %3</source>
        <translation>無法設定 %2 中 %1 的編號：%3</translation>
    </message>
    <message>
        <source>The database %1 does not exist.</source>
        <translation>資料庫 %1 不存在。</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>無法開啟資料庫 %1：%2</translation>
    </message>
    <message>
        <source>the database server driver (QPSQL) is not installed</source>
        <translation>未安裝資料庫伺服器驅動程式（QPSQL）</translation>
    </message>
    <message>
        <source>The database server %1 refused the password (it is read from ~/.pgpass or PGPASSWORD): %2</source>
        <translation>資料庫伺服器 %1 拒絕了密碼（密碼讀取自 ~/.pgpass 或 PGPASSWORD）：%2</translation>
    </message>
    <message>
        <source>The database server %1 cannot be reached: %2</source>
        <translation>無法連線到資料庫伺服器 %1：%2</translation>
    </message>
    <message>
        <source>The change was already undone.</source>
        <translation>此變更已復原。</translation>
    </message>
    <message>
        <source>the connection to it was lost</source>
        <translation>與它的連線已中斷</translation>
    </message>
    <message>
        <source>Whether the connection is encrypted cannot be told: %1</source>
        <translation>無法判斷連線是否加密：%1</translation>
    </message>
    <message>
        <source>The connection is NOT encrypted (sslmode=%1): anyone on the network between this desk and the server can read and change the patient records on their way. Use sslmode=verify-full with the practice&apos;s certificate authority (sslrootcert).</source>
        <translation>連線「未」加密（sslmode=%1）：本工作站與伺服器之間網路上的任何人，都能在傳輸途中讀取並竄改病患資料。請使用 sslmode=verify-full 並搭配診所的憑證授權單位（sslrootcert）。</translation>
    </message>
    <message>
        <source>The connection is encrypted (%1) and the server is verified: its certificate is signed by the trusted authority and names the host %2 (sslmode=verify-full).</source>
        <translation>連線已加密（%1）且伺服器已驗證：其憑證由受信任的授權單位簽署，並載明主機 %2（sslmode=verify-full）。</translation>
    </message>
    <message>
        <source>The connection is encrypted (%1) and the server&apos;s certificate is signed by the trusted authority, but the host name in it is not checked (sslmode=verify-ca).</source>
        <translation>連線已加密（%1），伺服器憑證由受信任的授權單位簽署，但未檢查其中的主機名稱（sslmode=verify-ca）。</translation>
    </message>
    <message>
        <source>The connection is encrypted (%1) but the server is NOT verified (sslmode=%2): a machine that poses as the server is not noticed. Use sslmode=verify-full with the practice&apos;s certificate authority (sslrootcert).</source>
        <translation>連線已加密（%1），但伺服器「未」驗證（sslmode=%2）：假冒伺服器的電腦不會被察覺。請使用 sslmode=verify-full 並搭配診所的憑證授權單位（sslrootcert）。</translation>
    </message>
    <message>
        <source>The side file %1 cannot be set aside.</source>
        <translation>無法將附屬檔案 %1 移到一旁。</translation>
    </message>
    <message>
        <source>%1 is in use by another program or desk; close it there first.</source>
        <translation>%1 正被其他程式或工作站使用；請先在該處關閉。</translation>
    </message>
    <message>
        <source>%1 cannot be renamed to %2: %3</source>
        <translation>無法將 %1 重新命名為 %2：%3</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be written to the disk: %2</source>
        <translation>無法將 %1 寫入磁碟：%2</translation>
    </message>
    <message>
        <source>%1 is not a readable database: %2</source>
        <translation>%1 不是可讀取的資料庫：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database server address: %2</source>
        <translation>「%1」不是資料庫伺服器位址：%2</translation>
    </message>
    <message>
        <source>write it as postgresql://USER@HOST[:PORT]/DBNAME.</source>
        <translation>請寫成 postgresql://USER@HOST[:PORT]/DBNAME。</translation>
    </message>
    <message>
        <source>it holds a password. The program never writes one down; put it in ~/.pgpass or PGPASSWORD.</source>
        <translation>其中含有密碼。本程式從不記錄密碼；請將密碼放在 ~/.pgpass 或 PGPASSWORD。</translation>
    </message>
    <message>
        <source>it names no host.</source>
        <translation>未指定主機。</translation>
    </message>
    <message>
        <source>it names no database after the host.</source>
        <translation>主機之後未指定資料庫。</translation>
    </message>
    <message>
        <source>nothing but ?NAME=VALUE parameters may follow the database name.</source>
        <translation>資料庫名稱之後只能接 ?NAME=VALUE 參數。</translation>
    </message>
    <message>
        <source>it has the parameter &quot;%1&quot;; an address takes only %2.</source>
        <translation>含有參數「%1」；位址只接受 %2。</translation>
    </message>
    <message>
        <source>it has the parameter &quot;%1&quot; twice.</source>
        <translation>參數「%1」出現兩次。</translation>
    </message>
    <message>
        <source>the parameter &quot;%1&quot; has no value.</source>
        <translation>參數「%1」沒有值。</translation>
    </message>
    <message>
        <source>the value of &quot;%1&quot; holds a semicolon.</source>
        <translation>「%1」的值含有分號。</translation>
    </message>
    <message>
        <source>sslmode &quot;%1&quot; is none of %2.</source>
        <translation>sslmode「%1」不是 %2 其中之一。</translation>
    </message>
    <message>
        <source>connect_timeout &quot;%1&quot; is not a number of seconds.</source>
        <translation>connect_timeout「%1」不是秒數。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 cannot be removed.</source>
        <translation>無法移除 %1。</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>a view</source>
        <translation>檢視表</translation>
    </message>
    <message>
        <source>a table without row keys</source>
        <translation>沒有列鍵的資料表</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1（%2 位元組）</translation>
    </message>
    <message>
        <source>The program folder
%1
holds more than one main database, their names differing only in letter case: %2. Neither is opened, since either may hold the practice&apos;s records. Keep the one with the records as %3, move the other out of the folder, and start again.</source>
        <translation>程式資料夾
%1
中有多個主資料庫，名稱只差在大小寫：%2。兩者都不會開啟，因為任一個都可能存有診所的資料。請將存有資料的那個保留為 %3，把另一個移出資料夾，然後重新啟動。</translation>
    </message>
    <message>
        <source>Patient numbers of %1 differ only in letter case: %2. The server keeps every number once in any letter case: renumber one patient of each in the patient editor (Data Recall), then move the database again.</source>
        <translation>%1 中有病患編號只差在大小寫：%2。伺服器不論大小寫每個編號只保留一次：請在病患編輯器（資料調閱）中為每組的其中一位病患重新編號，然後再次移轉資料庫。</translation>
    </message>
    <message>
        <source>The tables on %1 cannot be made or brought up to date: %2</source>
        <translation>無法在 %1 上建立或更新資料表：%2</translation>
    </message>
    <message>
        <source>The copied rows cannot be stored on %1: %2</source>
        <translation>無法將已複製的資料列儲存到 %1：%2</translation>
    </message>
    <message>
        <source>The database %1 holds %2 patients, %3 measurements, %4 protocols and %5 conditions already; only an empty database is filled.</source>
        <translation>資料庫 %1 已有 %2 位病患、%3 筆量測、%4 個處方與 %5 個條件；只能填入空的資料庫。</translation>
    </message>
    <message>
        <source>%1 of %2 holds %3 characters; at most %4 fit.</source>
        <translation>%2 的 %1 有 %3 個字元；最多只能容納 %4 個。</translation>
    </message>
    <message>
        <source>Table %1 cannot be created: %2</source>
        <translation>無法建立資料表 %1：%2</translation>
    </message>
    <message>
        <source>The table %1 is missing.</source>
        <translation>缺少資料表 %1。</translation>
    </message>
    <message>
        <source>The table %1 has no column %2.</source>
        <translation>資料表 %1 缺少欄位 %2。</translation>
    </message>
    <message>
        <source>%1.%2 cannot be read: %3</source>
        <translation>無法讀取 %1.%2：%3</translation>
    </message>
    <message>
        <source>%1 rows of %2 break the rule of %3 (%4)</source>
        <translation>%2 有 %1 列違反 %3 的規則（%4）</translation>
    </message>
    <message>
        <source>a value of at most %1 characters</source>
        <translation>最多 %1 個字元的值</translation>
    </message>
    <message>
        <source>at most %1 characters</source>
        <translation>最多 %1 個字元</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>須有值</translation>
    </message>
    <message>
        <source>%1 timed out after %2 s: the database server %3 did not answer (is it stopped, or out of reach?)</source>
        <translation>%1 在 %2 秒後逾時：資料庫伺服器 %3 沒有回應（是否已停止或無法連線？）</translation>
    </message>
    <message>
        <source>TORK is not installed completely! Please reinstall.</source>
        <translation>TORK 未完整安裝！請重新安裝。</translation>
    </message>
    <message>
        <source>T.O.R.K. start-up error!</source>
        <translation>T.O.R.K. 啟動錯誤！</translation>
    </message>
    <message>
        <source>%1 is missing: the installation is incomplete.</source>
        <translation>缺少 %1：安裝不完整。</translation>
    </message>
    <message>
        <source>These files did not belong to the database beside them and were set aside unread:
%1

Keep them until the practice&apos;s data has been checked.</source>
        <translation>這些檔案不屬於旁邊的資料庫，已在未讀取的情況下移到一旁：
%1

請保留它們，直到診所資料檢查完畢。</translation>
    </message>
    <message>
        <source>Left %1 in place: %2 exists.</source>
        <translation>保留 %1 於原處：%2 已存在。</translation>
    </message>
    <message>
        <source>Renamed %1 to %2.</source>
        <translation>已將 %1 重新命名為 %2。</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <translation>無法將 %1 重新命名為 %2：%3</translation>
    </message>
    <message>
        <source>Made a new, empty %1 from %2.</source>
        <translation>已由 %2 建立新的空白 %1。</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2.</source>
        <translation>無法將 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>The old database %1 could not be transferred:
%2

The main database is unchanged and %1 is kept.</source>
        <translation>無法轉移舊資料庫 %1：
%2

主資料庫未變更，%1 已保留。</translation>
    </message>
    <message>
        <source>The rows of %1 had been transferred at an earlier start.</source>
        <translation>%1 的資料列已在先前啟動時轉移。</translation>
    </message>
    <message>
        <source>Transferred %1 patients, %2 measurements, %3 protocols and %4 conditions from %5.</source>
        <translation>已從 %5 轉移 %1 位病患、%2 筆量測、%3 個處方與 %4 個條件。</translation>
    </message>
    <message>
        <source>The old layout lacked %1; those columns stay empty.</source>
        <translation>舊格式缺少 %1；這些欄位保持空白。</translation>
    </message>
    <message>
        <source>Rebuilt the latest measurement date of every patient.</source>
        <translation>已重建每位病患的最近量測日期。</translation>
    </message>
    <message>
        <source>Moved %1 to %2.</source>
        <translation>已將 %1 移至 %2。</translation>
    </message>
    <message>
        <source>The rows of %1 are in the main database, but the file could not be moved to its backup:
%2

The next start moves it; its rows are not transferred twice.</source>
        <translation>%1 的資料列已在主資料庫中，但無法將該檔案移至其備份：
%2

下次啟動時會移動它；其資料列不會重複轉移。</translation>
    </message>
    <message>
        <source>The daily backup of the main database could not be written:
%1</source>
        <translation>無法寫入主資料庫的每日備份：
%1</translation>
    </message>
    <message>
        <source>Wrote the daily backup %1.</source>
        <translation>已寫入每日備份 %1。</translation>
    </message>
    <message>
        <source>Removed the older backup %1.</source>
        <translation>已移除較舊的備份 %1。</translation>
    </message>
    <message>
        <source>%1 has no table %2.</source>
        <translation>%1 沒有資料表 %2。</translation>
    </message>
    <message>
        <source>Connecting to the database server %1 ...</source>
        <translation>正在連線到資料庫伺服器 %1 ...</translation>
    </message>
    <message>
        <source>Made the main database&apos;s tables on the database server %1.</source>
        <translation>已在資料庫伺服器 %1 上建立主資料庫的資料表。</translation>
    </message>
    <message>
        <source>Database server: %1</source>
        <translation>資料庫伺服器：%1</translation>
    </message>
    <message>
        <source>Connected to the main database on %1 and opened the reference and system protocol databases.</source>
        <translation>已連線到 %1 上的主資料庫，並開啟參考資料庫與系統處方資料庫。</translation>
    </message>
    <message>
        <source>Opened the main, reference and system protocol databases.</source>
        <translation>已開啟主資料庫、參考資料庫與系統處方資料庫。</translation>
    </message>
    <message>
        <source>This user may not write into the program folder
%1
Give the folder back to this user (for example with &quot;chmod u+rwx&quot; on it) and start again.</source>
        <translation>此使用者無法寫入程式資料夾
%1
請將資料夾權限還給此使用者（例如對它執行「chmod u+rwx」），然後重新啟動。</translation>
    </message>
    <message>
        <source>This user may not read the program folder
%1
Give the folder back to this user (for example with &quot;chmod u+rwx&quot; on it) and start again.</source>
        <translation>此使用者無法讀取程式資料夾
%1
請將資料夾權限還給此使用者（例如對它執行「chmod u+rwx」），然後重新啟動。</translation>
    </message>
    <message>
        <source>%1 is missing from the program folder
%2
Run &quot;tork-tool db upgrade&quot; to copy the delivered databases again, or reinstall the program.</source>
        <translation>程式資料夾中缺少 %1
%2
請執行「tork-tool db upgrade」重新複製隨附的資料庫，或重新安裝本程式。</translation>
    </message>
    <message>
        <source>This user may not read and write
%1
Give the file back to this user (for example with &quot;chmod u+rw&quot; on it) and start again.</source>
        <translation>此使用者無法讀寫
%1
請將檔案權限還給此使用者（例如對它執行「chmod u+rw」），然後重新啟動。</translation>
    </message>
    <message>
        <source>This user may not read
%1
Give the file back to this user (for example with &quot;chmod u+rw&quot; on it) and start again.</source>
        <translation>此使用者無法讀取
%1
請將檔案權限還給此使用者（例如對它執行「chmod u+rw」），然後重新啟動。</translation>
    </message>
    <message>
        <source>%1 is damaged or is not a database of this program. Run &quot;tork-tool db check&quot; to see what it holds, and put the latest backup in its place with &quot;tork-tool db restore&quot;.</source>
        <translation>%1 已損毀或不是本程式的資料庫。請執行「tork-tool db check」查看其內容，並以「tork-tool db restore」用最新的備份取代它。</translation>
    </message>
    <message>
        <source>%1 is damaged or is not the delivered database. Run &quot;tork-tool db upgrade&quot; to copy the delivered file again, or reinstall the program.</source>
        <translation>%1 已損毀或不是隨附的資料庫。請執行「tork-tool db upgrade」重新複製隨附檔案，或重新安裝本程式。</translation>
    </message>
    <message>
        <source>Check that the database server is running and that this desk may connect to it, or let this desk use the program folder&apos;s own file again with &quot;tork-tool db connect --local&quot;.</source>
        <translation>請確認資料庫伺服器正在執行且本工作站可以連線，或以「tork-tool db connect --local」讓本工作站改回使用程式資料夾自己的檔案。</translation>
    </message>
    <message>
        <source>T.O.R.K. database is being transferred. Please wait..</source>
        <translation>正在轉移 T.O.R.K. 資料庫，請稍候..</translation>
    </message>
    <message>
        <source>The record of earlier transfers cannot be read: %1</source>
        <translation>無法讀取先前轉移的紀錄：%1</translation>
    </message>
    <message>
        <source>The main database cannot be written: %1</source>
        <translation>無法寫入主資料庫：%1</translation>
    </message>
    <message>
        <source>the main database</source>
        <translation>主資料庫</translation>
    </message>
    <message>
        <source>The latest measurement dates cannot be rebuilt: %1</source>
        <translation>無法重建最近量測日期：%1</translation>
    </message>
    <message>
        <source>The transfer cannot be recorded in the main database: %1</source>
        <translation>無法在主資料庫中記錄此次轉移：%1</translation>
    </message>
    <message>
        <source>The transferred rows cannot be stored in the main database: %1</source>
        <translation>無法將轉移的資料列儲存到主資料庫：%1</translation>
    </message>
    <message>
        <source>%1 cannot be read, its texts are shown in English: %2</source>
        <translation>無法讀取 %1，文字以英文顯示：%2</translation>
    </message>
</context>
<context>
    <name>tork::TAbortBox</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Printing ....</source>
        <translation>列印中....</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tork::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>KA-240 Ver: 6.5.0 e</source>
        <translation>KA-240 版本：6.5.0 e</translation>
    </message>
    <message>
        <source>For: </source>
        <translation>適用：</translation>
    </message>
    <message>
        <source>International English Version</source>
        <translation>國際版（繁體中文）</translation>
    </message>
    <message>
        <source>Service Tel: </source>
        <translation>服務電話：</translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>傳真：</translation>
    </message>
    <message>
        <source>URL: </source>
        <translation>網址：</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Device SerialNo:</source>
        <translation>儀器序號：</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬體版本：</translation>
    </message>
    <message>
        <source>Measurement Counter:</source>
        <translation>量測次數：</translation>
    </message>
    <message>
        <source>Made in the European Union</source>
        <translation>歐盟製造</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>tork::TKaCmp</name>
    <message>
        <source>Meridian Energy Comparison</source>
        <translation>經絡能量比較</translation>
    </message>
    <message>
        <source>Comparison chart: the held measurement; no stored one chosen yet</source>
        <translation>比較圖：目前量測；尚未選擇已儲存的量測</translation>
    </message>
    <message>
        <source>Meridian Energy Trend</source>
        <translation>經絡能量趨勢</translation>
    </message>
    <message>
        <source>Meridian Energy Comparison Chart</source>
        <translation>經絡能量比較圖</translation>
    </message>
    <message>
        <source>&amp;Comparison</source>
        <translation>比較(&amp;C)</translation>
    </message>
    <message>
        <source>T&amp;rend</source>
        <translation>趨勢(&amp;R)</translation>
    </message>
    <message>
        <source>Double click Measurement Value Record to load comparison data.</source>
        <translation>雙擊量測紀錄以載入比較資料。</translation>
    </message>
    <message>
        <source>Meridian Energy Trend of %1  %2</source>
        <translation>%1  %2 的經絡能量趨勢</translation>
    </message>
    <message>
        <source>Comparison chart: the held measurement, energy %1 uA, above the stored one of %2, energy %3 uA</source>
        <translation>比較圖：目前量測（能量 %1 uA）位於 %2 已儲存量測（能量 %3 uA）之上</translation>
    </message>
    <message>
        <source>Print Trend Report</source>
        <translation>列印趨勢報告</translation>
    </message>
    <message>
        <source>Print Comparison Report</source>
        <translation>列印比較報告</translation>
    </message>
</context>
<context>
    <name>tork::TKaCust</name>
    <message>
        <source>User &amp;Name 1:</source>
        <translation>使用者名稱 1(&amp;N)：</translation>
    </message>
    <message>
        <source>(This caption will be displayed at the bottom of the main menu.)</source>
        <translation>（此標題會顯示在主畫面下方。）</translation>
    </message>
    <message>
        <source>User Na&amp;me 2:</source>
        <translation>使用者名稱 2(&amp;M)：</translation>
    </message>
    <message>
        <source>(This caption will be printed as the title of the report.)</source>
        <translation>（此標題會列印為報告的標題。）</translation>
    </message>
    <message>
        <source>User &amp;Data 1:</source>
        <translation>使用者資料 1(&amp;D)：</translation>
    </message>
    <message>
        <source>(This heading will be displayed at the second line of the report title.)</source>
        <translation>（此標題會顯示在報告標題的第二行。）</translation>
    </message>
    <message>
        <source>User Da&amp;ta 2:</source>
        <translation>使用者資料 2(&amp;T)：</translation>
    </message>
    <message>
        <source>(This heading will be displayed at the third line of the report title.)</source>
        <translation>（此標題會顯示在報告標題的第三行。）</translation>
    </message>
    <message>
        <source>User Information Setup</source>
        <translation>使用者資訊設定</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save entered data</source>
        <translation>儲存輸入的資料</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      離開(&amp;X)      </translation>
    </message>
    <message>
        <source>Exit User Setup menu</source>
        <translation>離開使用者設定</translation>
    </message>
    <message>
        <source>&amp;User Setup</source>
        <translation>使用者設定(&amp;U)</translation>
    </message>
    <message>
        <source>Enter desired title captions</source>
        <translation>輸入所需的標題</translation>
    </message>
    <message>
        <source>Func &amp;%1</source>
        <translation>功能 &amp;%1</translation>
    </message>
    <message>
        <source>&amp;Links</source>
        <translation>連結(&amp;L)</translation>
    </message>
    <message>
        <source>Access other applications/programs.</source>
        <translation>開啟其他應用程式。</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>桌面環境的語言</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>語言(&amp;L)：</translation>
    </message>
    <message>
        <source>(The program speaks the chosen language from its next start.)</source>
        <translation>（程式於下次啟動時改用所選語言。）</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>語言(&amp;G)</translation>
    </message>
    <message>
        <source>The language of the windows and the printed reports</source>
        <translation>視窗與列印報告所用的語言</translation>
    </message>
    <message>
        <source>The settings could not be saved:
</source>
        <translation>無法儲存設定：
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
        <translation>  通道   電極</translation>
    </message>
    <message>
        <source>Previous Cal. Date:</source>
        <translation>前次校正日期：</translation>
    </message>
    <message>
        <source>SDV-L:</source>
        <translation>SDV-L：</translation>
    </message>
    <message>
        <source>SDV-H:</source>
        <translation>SDV-H：</translation>
    </message>
    <message>
        <source>Digital Calibration System</source>
        <translation>數位校正系統</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Calibration &amp;Mode </source>
        <translation>校正模式(&amp;M) </translation>
    </message>
    <message>
        <source>Sound &amp;Effect</source>
        <translation>音效(&amp;E)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Normal phase lamp</source>
        <translation>正常相位燈</translation>
    </message>
    <message>
        <source>High phase lamp</source>
        <translation>高相位燈</translation>
    </message>
    <message>
        <source>Hold lamp %1</source>
        <translation>保持燈 %1</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Hi calibration index</source>
        <translation>高校正指數</translation>
    </message>
    <message>
        <source>Normal calibration index</source>
        <translation>正常校正指數</translation>
    </message>
    <message>
        <source>High Potential</source>
        <translation>高電位</translation>
    </message>
    <message>
        <source>Normal Potential</source>
        <translation>正常電位</translation>
    </message>
    <message>
        <source> bar</source>
        <translation> 長條</translation>
    </message>
    <message>
        <source> meter</source>
        <translation> 儀表</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>儀器</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前次</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單次</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>A calibration is running. Wait for it to end or press Stop, then close the window.</source>
        <translation>校正進行中。請等待校正結束或按「停止」，再關閉視窗。</translation>
    </message>
</context>
<context>
    <name>tork::TKaFile</name>
    <message>
        <source>This function will export data in the T.O.R.K. directory into the designated directory. </source>
        <translation>此功能會將 T.O.R.K. 資料夾中的資料匯出至指定資料夾。</translation>
    </message>
    <message>
        <source>This function will import data from the designated directory into the T.O.R.K. directory.</source>
        <translation>此功能會將指定資料夾中的資料匯入 T.O.R.K. 資料夾。</translation>
    </message>
    <message>
        <source>File Import and Export</source>
        <translation>檔案匯入與匯出</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>匯出(&amp;E)</translation>
    </message>
    <message>
        <source>Export selected data to a designated directory</source>
        <translation>將選取的資料匯出至指定資料夾</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>匯入(&amp;I)</translation>
    </message>
    <message>
        <source>Import data into T.O.R.K.</source>
        <translation>將資料匯入 T.O.R.K.</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>匯出 CSV(&amp;C)…</translation>
    </message>
    <message>
        <source>Write the patients and their measurements as CSV files into the designated directory</source>
        <translation>將病患及其量測寫成 CSV 檔至指定資料夾</translation>
    </message>
    <message>
        <source>Exp&amp;ort FHIR…</source>
        <translation>匯出 FHIR(&amp;O)…</translation>
    </message>
    <message>
        <source>Write the patients and their finished measurements as a FHIR bundle for a clinic records system</source>
        <translation>將病患及其已完成的量測寫成 FHIR 套組，供診所病歷系統使用</translation>
    </message>
    <message>
        <source>Import F&amp;HIR…</source>
        <translation>匯入 FHIR(&amp;H)…</translation>
    </message>
    <message>
        <source>Add or update patients from a FHIR file of a clinic records system</source>
        <translation>從診所病歷系統的 FHIR 檔案新增或更新病患</translation>
    </message>
    <message>
        <source>Export FHIR</source>
        <translation>匯出 FHIR</translation>
    </message>
    <message>
        <source>Import FHIR</source>
        <translation>匯入 FHIR</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      離開(&amp;X)      </translation>
    </message>
    <message>
        <source>Exit File Import and Export menu</source>
        <translation>離開檔案匯入與匯出</translation>
    </message>
    <message>
        <source>T.O.R.K. Directory:</source>
        <translation>T.O.R.K. 資料夾：</translation>
    </message>
    <message>
        <source>Customized &amp;Therapy Data </source>
        <translation>自訂治療資料(&amp;T) </translation>
    </message>
    <message>
        <source>Patient &amp;Data</source>
        <translation>病患資料(&amp;D)</translation>
    </message>
    <message>
        <source>CSV files with the analysis &amp;figures of each finished measurement</source>
        <translation>包含每筆已完成量測分析數值的 CSV 檔(&amp;F)</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>檔案位置：</translation>
    </message>
    <message>
        <source> Data To Be Exported  </source>
        <translation> 要匯出的資料  </translation>
    </message>
    <message>
        <source>Export to the following location:</source>
        <translation>匯出至下列位置：</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Ex&amp;port</source>
        <translation>匯出(&amp;P)</translation>
    </message>
    <message>
        <source>Exchange files</source>
        <translation>交換檔案</translation>
    </message>
    <message>
        <source> Import Mode  </source>
        <translation> 匯入模式  </translation>
    </message>
    <message>
        <source>&amp;Add to Existing Database</source>
        <translation>加入現有資料庫(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Replace Existing Database</source>
        <translation>取代現有資料庫(&amp;R)</translation>
    </message>
    <message>
        <source>Import from the following location:</source>
        <translation>從下列位置匯入：</translation>
    </message>
    <message>
        <source> Source Data to be Imported </source>
        <translation> 要匯入的來源資料 </translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>匯入(&amp;M)</translation>
    </message>
    <message>
        <source>Export choices</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <source>Import choices</source>
        <translation>匯入選項</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>%1 in
%2
will be replaced. Proceed?</source>
        <translation>%2
中的 %1
將被取代。是否繼續？</translation>
    </message>
    <message>
        <source>Export CSV to the folder</source>
        <translation>將 CSV 匯出至資料夾</translation>
    </message>
    <message>
        <source>%1 and %2 in
%3
will be replaced. Proceed?</source>
        <translation>%3
中的 %1 與 %2
將被取代。是否繼續？</translation>
    </message>
    <message>
        <source>CSV export successful!! %1 patients and %2 measurements were written to %3 and %4 in
%5</source>
        <translation>CSV 匯出成功！已將 %1 位病患與 %2 筆量測寫入
%5
中的 %3 與 %4</translation>
    </message>
    <message>
        <source>CSV export error!! %1 Please try again after resolving the problem.</source>
        <translation>CSV 匯出錯誤！%1 請排除問題後再試一次。</translation>
    </message>
    <message>
        <source>FHIR export successful!! %1 patients and %2 measurements%3 were written to %4.</source>
        <translation>FHIR 匯出成功！已將 %1 位病患與 %2 筆量測%3寫入 %4。</translation>
    </message>
    <message>
        <source> %1 unfinished measurements were left out.</source>
        <translation> 已略過 %1 筆未完成的量測。</translation>
    </message>
    <message>
        <source>FHIR export error!! %1 Please try again after resolving the problem.</source>
        <translation>FHIR 匯出錯誤！%1 請排除問題後再試一次。</translation>
    </message>
    <message>
        <source>
Proceed?</source>
        <translation>
是否繼續？</translation>
    </message>
    <message>
        <source>FHIR import successful!! %1 patients added, %2 updated.</source>
        <translation>FHIR 匯入成功！新增 %1 位病患，更新 %2 位。</translation>
    </message>
    <message>
        <source>FHIR import error!! %1 was not imported; nothing changed:
%2</source>
        <translation>FHIR 匯入錯誤！未匯入 %1，資料未變更：
%2</translation>
    </message>
</context>
<context>
    <name>tork::TKaForm</name>
    <message>
        <source>&amp;System</source>
        <translation>系統(&amp;S)</translation>
    </message>
    <message>
        <source>  Measure  </source>
        <translation>  量測  </translation>
    </message>
    <message>
        <source>&amp;Measure</source>
        <translation>量測(&amp;M)</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>參考資料</translation>
    </message>
    <message>
        <source>R&amp;eference</source>
        <translation>參考資料(&amp;E)</translation>
    </message>
    <message>
        <source>Therapy Setup</source>
        <translation>治療設定</translation>
    </message>
    <message>
        <source>&amp;Therapy setup</source>
        <translation>治療設定(&amp;T)</translation>
    </message>
    <message>
        <source>DCS Calibrate</source>
        <translation>DCS 校正</translation>
    </message>
    <message>
        <source>DCS &amp;Calibrate</source>
        <translation>DCS 校正(&amp;C)</translation>
    </message>
    <message>
        <source>Data Recall</source>
        <translation>資料調閱</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>調閱(&amp;R)</translation>
    </message>
    <message>
        <source>Import/Export</source>
        <translation>匯入/匯出</translation>
    </message>
    <message>
        <source>&amp;Import/Export</source>
        <translation>匯入/匯出(&amp;I)</translation>
    </message>
    <message>
        <source>    Quit    </source>
        <translation>    結束    </translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;User Setup</source>
        <translation>使用者設定(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>%1 KA-240 Version 6.5.0</source>
        <translation>%1 KA-240 版本 6.5.0</translation>
    </message>
    <message>
        <source>Are you sure you want to exit %1</source>
        <translation>確定要結束 %1 嗎？</translation>
    </message>
    <message>
        <source>%1 is off-line! Please reconnect the device.</source>
        <translation>%1 未連線！請重新連接儀器。</translation>
    </message>
    <message>
        <source>%1 is on-line.</source>
        <translation>%1 已連線。</translation>
    </message>
    <message>
        <source>%1 is off-line !!</source>
        <translation>%1 未連線！</translation>
    </message>
</context>
<context>
    <name>tork::TKaMsag</name>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>tork::TKaProM</name>
    <message>
        <source>Protocol Addition and Revision</source>
        <translation>處方新增與修改</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save protocol and exit</source>
        <translation>儲存處方並離開</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      離開(&amp;X)      </translation>
    </message>
    <message>
        <source>Abort and exit</source>
        <translation>放棄並離開</translation>
    </message>
    <message>
        <source>Protocol &amp;No:</source>
        <translation>處方編號(&amp;N)：</translation>
    </message>
    <message>
        <source>(Do not repeat a previous number)</source>
        <translation>（請勿重複使用既有編號）</translation>
    </message>
    <message>
        <source>Protocol N&amp;ame:</source>
        <translation>處方名稱(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Therapy Description</source>
        <translation>治療說明(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>圖片(&amp;P)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>編輯圖片</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>清除圖片</translation>
    </message>
    <message>
        <source>Ratio of &amp;Original ( 1 : 1 )</source>
        <translation>原始比例(&amp;O) ( 1 : 1 )</translation>
    </message>
    <message>
        <source>Funct &amp;%1</source>
        <translation>功能 &amp;%1</translation>
    </message>
    <message>
        <source>Protocol number is already taken and named [ </source>
        <translation>處方編號已被使用，名稱為 [ </translation>
    </message>
    <message>
        <source> ]!!Please input a new number.</source>
        <translation> ]！請輸入新的編號。</translation>
    </message>
    <message>
        <source>The protocol could not be saved:
</source>
        <translation>無法儲存處方：
</translation>
    </message>
</context>
<context>
    <name>tork::TKaProf</name>
    <message>
        <source>Customized Therapy</source>
        <translation>自訂治療</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>索引</translation>
    </message>
    <message>
        <source>Protocol No.</source>
        <translation>處方編號</translation>
    </message>
    <message>
        <source>Protocol Name</source>
        <translation>處方名稱</translation>
    </message>
    <message>
        <source>MUST</source>
        <translation>必要</translation>
    </message>
    <message>
        <source>Condition Name</source>
        <translation>條件名稱</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>處方</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>Therap&amp;y Description</source>
        <translation>治療說明(&amp;Y)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>編輯(&amp;T)</translation>
    </message>
    <message>
        <source>Edit picture</source>
        <translation>編輯圖片</translation>
    </message>
    <message>
        <source>Modify Picture Database</source>
        <translation>修改圖片資料庫</translation>
    </message>
    <message>
        <source>Clear picture</source>
        <translation>清除圖片</translation>
    </message>
    <message>
        <source>Clear The Picture</source>
        <translation>清除圖片</translation>
    </message>
    <message>
        <source>Scaled 1 : 1</source>
        <translation>比例 1 : 1</translation>
    </message>
    <message>
        <source>Scaled  1 : 1</source>
        <translation>比例  1 : 1</translation>
    </message>
    <message>
        <source>Function Key:</source>
        <translation>功能鍵：</translation>
    </message>
    <message>
        <source>Function %1</source>
        <translation>功能 %1</translation>
    </message>
    <message>
        <source> Protocol Data </source>
        <translation> 處方資料 </translation>
    </message>
    <message>
        <source>M&amp;UST</source>
        <translation>必要(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;PTC No:</source>
        <translation>處方編號(&amp;P)：</translation>
    </message>
    <message>
        <source>PTC Na&amp;me:</source>
        <translation>處方名稱(&amp;M)：</translation>
    </message>
    <message>
        <source>Condition &amp;Name:</source>
        <translation>條件名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>De&amp;scription:</source>
        <translation>說明(&amp;S)：</translation>
    </message>
    <message>
        <source>[Inquire Mode]</source>
        <translation>[查詢模式]</translation>
    </message>
    <message>
        <source>[Append Mode]</source>
        <translation>[新增模式]</translation>
    </message>
    <message>
        <source>[Edit Mode]</source>
        <translation>[編輯模式]</translation>
    </message>
    <message>
        <source>The condition could not be saved:
</source>
        <translation>無法儲存條件：
</translation>
    </message>
    <message>
        <source>[Delete Mode]</source>
        <translation>[刪除模式]</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this %1? [ </source>
        <translation>確定要刪除此%1嗎？[ </translation>
    </message>
    <message>
        <source>condition</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>The condition could not be deleted:
</source>
        <translation>無法刪除條件：
</translation>
    </message>
    <message>
        <source>[Inquire mode]</source>
        <translation>[查詢模式]</translation>
    </message>
    <message>
        <source>protocol</source>
        <translation>處方</translation>
    </message>
    <message>
        <source>The protocol could not be deleted:
</source>
        <translation>無法刪除處方：
</translation>
    </message>
    <message>
        <source>&amp;Add PTC</source>
        <translation>新增處方(&amp;A)</translation>
    </message>
    <message>
        <source>Add new protocol</source>
        <translation>新增處方</translation>
    </message>
    <message>
        <source>&amp;Edit PTC</source>
        <translation>編輯處方(&amp;E)</translation>
    </message>
    <message>
        <source>Edit selected protocol</source>
        <translation>編輯選取的處方</translation>
    </message>
    <message>
        <source>&amp;Delete PTC</source>
        <translation>刪除處方(&amp;D)</translation>
    </message>
    <message>
        <source>Delete selected protocol</source>
        <translation>刪除選取的處方</translation>
    </message>
    <message>
        <source>Add &amp;CND</source>
        <translation>新增條件(&amp;C)</translation>
    </message>
    <message>
        <source>Add new condition</source>
        <translation>新增條件</translation>
    </message>
    <message>
        <source>Ed&amp;it CND</source>
        <translation>編輯條件(&amp;I)</translation>
    </message>
    <message>
        <source>Edit selected condition</source>
        <translation>編輯選取的條件</translation>
    </message>
    <message>
        <source>De&amp;lete CND</source>
        <translation>刪除條件(&amp;L)</translation>
    </message>
    <message>
        <source>Delete selected condition</source>
        <translation>刪除選取的條件</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>Confirm addition/change</source>
        <translation>確認新增或修改</translation>
    </message>
    <message>
        <source>A&amp;bort</source>
        <translation>放棄(&amp;B)</translation>
    </message>
    <message>
        <source>Abort action</source>
        <translation>放棄動作</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>Exit this menu</source>
        <translation>離開此畫面</translation>
    </message>
</context>
<context>
    <name>tork::TKaREdit</name>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Save and exit</source>
        <translation>儲存並離開</translation>
    </message>
    <message>
        <source>     E&amp;xit     </source>
        <translation>     離開(&amp;X)     </translation>
    </message>
    <message>
        <source>Abort and exit</source>
        <translation>放棄並離開</translation>
    </message>
    <message>
        <source>D.O.B known</source>
        <translation>已知出生日期</translation>
    </message>
    <message>
        <source>Ma&amp;le</source>
        <translation>男(&amp;L)</translation>
    </message>
    <message>
        <source>Fe&amp;male</source>
        <translation>女(&amp;M)</translation>
    </message>
    <message>
        <source>(required)</source>
        <translation>（必填）</translation>
    </message>
    <message>
        <source>&amp;Gender </source>
        <translation>性別(&amp;G) </translation>
    </message>
    <message>
        <source>&amp;No:</source>
        <translation>編號(&amp;N)：</translation>
    </message>
    <message>
        <source>N&amp;ame:</source>
        <translation>姓名(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Tel No:</source>
        <translation>電話(&amp;T)：</translation>
    </message>
    <message>
        <source>Add&amp;ress:</source>
        <translation>地址(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;E-Mail:</source>
        <translation>電子郵件(&amp;E)：</translation>
    </message>
    <message>
        <source>Mo&amp;bile Phone:</source>
        <translation>行動電話(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Fax No:</source>
        <translation>傳真(&amp;F)：</translation>
    </message>
    <message>
        <source>MEM&amp;O</source>
        <translation>備忘(&amp;O)</translation>
    </message>
    <message>
        <source>Edit Patient Record</source>
        <translation>編輯病患資料</translation>
    </message>
    <message>
        <source>Edit patient&apos;s basic data. Please select &quot;Save&quot; to confirm.</source>
        <translation>編輯病患基本資料。請按「儲存」確認。</translation>
    </message>
    <message>
        <source>Add New Patient</source>
        <translation>新增病患</translation>
    </message>
    <message>
        <source>Number and gender are required.</source>
        <translation>編號與性別為必填。</translation>
    </message>
    <message>
        <source>The patient number could not be checked:
</source>
        <translation>無法檢查病患編號：
</translation>
    </message>
    <message>
        <source>The patient record could not be saved:
</source>
        <translation>無法儲存病患資料：
</translation>
    </message>
</context>
<context>
    <name>tork::TKaStatu</name>
    <message>
        <source>None!</source>
        <translation>無！</translation>
    </message>
    <message>
        <source>USB Status</source>
        <translation>USB 狀態</translation>
    </message>
    <message>
        <source>%1 of 7 lit, %2</source>
        <translation>7 個中 %1 個亮起，%2</translation>
    </message>
    <message>
        <source>Device Mdl:</source>
        <translation>儀器型號：</translation>
    </message>
    <message>
        <source>USB Status:</source>
        <translation>USB 狀態：</translation>
    </message>
    <message>
        <source>Serial Num:</source>
        <translation>序號：</translation>
    </message>
    <message>
        <source>Hardware Ver:</source>
        <translation>硬體版本：</translation>
    </message>
    <message>
        <source>Check progress</source>
        <translation>檢查進度</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>USB Status Error!</source>
        <translation>USB 狀態錯誤！</translation>
    </message>
    <message>
        <source>USB connection error</source>
        <translation>USB 連線錯誤</translation>
    </message>
    <message>
        <source>Please check your USB interface cable.</source>
        <translation>請檢查 USB 傳輸線。</translation>
    </message>
    <message>
        <source>Cannot find T.O.R.K. Please check your USB interface cable and power status.</source>
        <translation>找不到 T.O.R.K.。請檢查 USB 傳輸線與電源狀態。</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
</context>
<context>
    <name>tork::TKaadv</name>
    <message>
        <source>Chart</source>
        <translation>圖表</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Ryodoraku</source>
        <translation>良導絡</translation>
    </message>
    <message>
        <source>Protocols</source>
        <translation>處方</translation>
    </message>
    <message>
        <source>Dietary Regimen</source>
        <translation>飲食調理</translation>
    </message>
    <message>
        <source>Meridian References</source>
        <translation>經絡參考資料</translation>
    </message>
    <message>
        <source>      E&amp;xit      </source>
        <translation>      離開(&amp;X)      </translation>
    </message>
    <message>
        <source>Exit this function</source>
        <translation>離開此功能</translation>
    </message>
    <message>
        <source>&amp;Meridian</source>
        <translation>經絡(&amp;M)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation>圖表(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ryodoraku</source>
        <translation>良導絡(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Protocols</source>
        <translation>處方(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Dietary Regimen</source>
        <translation>飲食調理(&amp;D)</translation>
    </message>
    <message>
        <source>Click on the desired Meridian for related data.</source>
        <translation>請點選經絡以檢視相關資料。</translation>
    </message>
    <message>
        <source>%1 text %2 of %3</source>
        <translation>%1 文字 %2 / %3</translation>
    </message>
</context>
<context>
    <name>tork::TKaany</name>
    <message>
        <source>Acupunct&amp;ure</source>
        <translation>針灸(&amp;U)</translation>
    </message>
    <message>
        <source>Suggested treatment protocols</source>
        <translation>建議的治療處方</translation>
    </message>
    <message>
        <source>&amp;Herbs</source>
        <translation>草藥(&amp;H)</translation>
    </message>
    <message>
        <source>Single and compound herbal remedies</source>
        <translation>單方與複方草藥</translation>
    </message>
    <message>
        <source>Acupre&amp;ssure</source>
        <translation>指壓(&amp;S)</translation>
    </message>
    <message>
        <source>Tui Na techniques</source>
        <translation>推拿手法</translation>
    </message>
    <message>
        <source>N&amp;utrition</source>
        <translation>營養(&amp;U)</translation>
    </message>
    <message>
        <source>Vitamins, Minerals and Supplements</source>
        <translation>維生素、礦物質與營養補充品</translation>
    </message>
    <message>
        <source>Cont&amp;raind.</source>
        <translation>禁忌(&amp;R)</translation>
    </message>
    <message>
        <source>Contraindications</source>
        <translation>禁忌</translation>
    </message>
    <message>
        <source>&amp;Soup</source>
        <translation>藥膳湯(&amp;S)</translation>
    </message>
    <message>
        <source>Herbal Medicine Soup</source>
        <translation>藥膳湯</translation>
    </message>
    <message>
        <source>&amp;Herb Tea</source>
        <translation>藥草茶(&amp;H)</translation>
    </message>
    <message>
        <source>Teas with therapeutic properties</source>
        <translation>具療效的茶飲</translation>
    </message>
    <message>
        <source>&amp;Massage</source>
        <translation>按摩(&amp;M)</translation>
    </message>
    <message>
        <source>Massages that relieve and soothe</source>
        <translation>舒緩放鬆的按摩</translation>
    </message>
    <message>
        <source>Analysis is gender-sensitive.</source>
        <translation>分析結果依性別而異。</translation>
    </message>
    <message>
        <source>Average body energy data varies with each individual patient.</source>
        <translation>身體能量平均值因人而異。</translation>
    </message>
    <message>
        <source>Select desired diagnosis category.</source>
        <translation>請選擇所需的診斷類別。</translation>
    </message>
    <message>
        <source>Record patient symptoms and remedial dispositions.</source>
        <translation>記錄病患症狀與處置方式。</translation>
    </message>
    <message>
        <source>Select your preferences before printing.</source>
        <translation>列印前請選擇偏好設定。</translation>
    </message>
    <message>
        <source>Data Analysis</source>
        <translation>資料分析</translation>
    </message>
    <message>
        <source>&amp;Energy Report</source>
        <translation>能量報告(&amp;E)</translation>
    </message>
    <message>
        <source>Body energy and five element reports</source>
        <translation>身體能量與五行報告</translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation>圖表(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Analysis</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>Pro&amp;tocols</source>
        <translation>處方(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Dietary</source>
        <translation>飲食(&amp;D)</translation>
    </message>
    <message>
        <source>Applicati&amp;ons</source>
        <translation>應用(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>備註(&amp;N)</translation>
    </message>
    <message>
        <source>Pr&amp;int    </source>
        <translation>列印(&amp;I)    </translation>
    </message>
    <message>
        <source>Print preferences</source>
        <translation>列印偏好設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>編號</translation>
    </message>
    <message>
        <source>Meas. Date</source>
        <translation>量測日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>History Records</source>
        <translation>歷史紀錄</translation>
    </message>
    <message>
        <source>No:</source>
        <translation>編號：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>D.O.B.</source>
        <translation>出生日期</translation>
    </message>
    <message>
        <source>Tel No.:</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>Potential:</source>
        <translation>電位：</translation>
    </message>
    <message>
        <source>Gender:</source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>年齡：</translation>
    </message>
    <message>
        <source>HI Potential</source>
        <translation>高電位</translation>
    </message>
    <message>
        <source>Energetic Composite Index E.C.I.</source>
        <translation>能量綜合指數 E.C.I.</translation>
    </message>
    <message>
        <source> Disable</source>
        <translation> 停用</translation>
    </message>
    <message>
        <source>  E.C.I.</source>
        <translation>  E.C.I.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source> Body Energy and Mental State  </source>
        <translation> 身體能量與精神狀態  </translation>
    </message>
    <message>
        <source>Energy Average:</source>
        <translation>能量平均：</translation>
    </message>
    <message>
        <source>Body Energy:</source>
        <translation>身體能量：</translation>
    </message>
    <message>
        <source>Mental state:</source>
        <translation>精神狀態：</translation>
    </message>
    <message>
        <source>Musculoskeletal system:</source>
        <translation>肌肉骨骼系統：</translation>
    </message>
    <message>
        <source>Metabolism function:</source>
        <translation>代謝功能：</translation>
    </message>
    <message>
        <source>Autonomic nerves balance:</source>
        <translation>自律神經平衡：</translation>
    </message>
    <message>
        <source>Meridian scores</source>
        <translation>經絡分數</translation>
    </message>
    <message>
        <source>Values / &amp;Quality</source>
        <translation>數值 / 品質(&amp;Q)</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>平均：</translation>
    </message>
    <message>
        <source>Measurement Date:</source>
        <translation>量測日期：</translation>
    </message>
    <message>
        <source>Measurement Time:</source>
        <translation>量測時間：</translation>
    </message>
    <message>
        <source>Measurement Age:</source>
        <translation>量測時年齡：</translation>
    </message>
    <message>
        <source>Unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Chart variant %1</source>
        <translation>圖表樣式 %1</translation>
    </message>
    <message>
        <source>Energy Low</source>
        <translation>能量偏低</translation>
    </message>
    <message>
        <source>Analysis List</source>
        <translation>分析清單</translation>
    </message>
    <message>
        <source>Detailed Explanation</source>
        <translation>詳細說明</translation>
    </message>
    <message>
        <source>Ryodoraku Analysis</source>
        <translation>良導絡分析</translation>
    </message>
    <message>
        <source>Integrated Analysis</source>
        <translation>綜合分析</translation>
    </message>
    <message>
        <source>Symptoms and notes</source>
        <translation>症狀與備註</translation>
    </message>
    <message>
        <source>The patient&apos;s measurements cannot be read:
</source>
        <translation>無法讀取病患的量測：
</translation>
    </message>
    <message>
        <source>HI (extended method)</source>
        <translation>高（延伸量測法）</translation>
    </message>
    <message>
        <source>NRM (normal method)</source>
        <translation>正常（一般量測法）</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source> / Down</source>
        <translation> / 下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source> / Right</source>
        <translation> / 右</translation>
    </message>
    <message>
        <source>Yin</source>
        <translation>陰</translation>
    </message>
    <message>
        <source> / Yang</source>
        <translation> / 陽</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>高</translation>
    </message>
    <message>
        <source> / Low</source>
        <translation> / 低</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>AVG.</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Data Quality Score</source>
        <translation>資料品質分數</translation>
    </message>
    <message>
        <source>Meridian Energy Values</source>
        <translation>經絡能量數值</translation>
    </message>
    <message>
        <source>Integrated Index</source>
        <translation>綜合指數</translation>
    </message>
    <message>
        <source>Meridians Index</source>
        <translation>經絡指數</translation>
    </message>
    <message>
        <source>The measurement could not be read again:
</source>
        <translation>無法重新讀取量測：
</translation>
    </message>
    <message>
        <source>The notes could not be saved:
</source>
        <translation>無法儲存備註：
</translation>
    </message>
</context>
<context>
    <name>tork::TKadec</name>
    <message>
        <source>Sou&amp;nd Effect</source>
        <translation>音效(&amp;N)</translation>
    </message>
    <message>
        <source>Measurement P&amp;otential</source>
        <translation>量測電位(&amp;O)</translation>
    </message>
    <message>
        <source>Measurement location &amp;Graphic</source>
        <translation>量測位置圖示(&amp;G)</translation>
    </message>
    <message>
        <source>Met&amp;hod of Measurement</source>
        <translation>量測方式(&amp;H)</translation>
    </message>
    <message>
        <source>Measurement channe&amp;l</source>
        <translation>量測通道(&amp;L)</translation>
    </message>
    <message>
        <source>Meridian Value:</source>
        <translation>經絡值：</translation>
    </message>
    <message>
        <source>Compensated Value:</source>
        <translation>補償值：</translation>
    </message>
    <message>
        <source>Value Quality:</source>
        <translation>數值品質：</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進度：</translation>
    </message>
    <message>
        <source>Avg:</source>
        <translation>平均：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Meridian Name:</source>
        <translation>經絡名稱：</translation>
    </message>
    <message>
        <source>Point Name:</source>
        <translation>穴位名稱：</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>取樣率：</translation>
    </message>
    <message>
        <source>Next Point:</source>
        <translation>下一點：</translation>
    </message>
    <message>
        <source>Patient No:</source>
        <translation>病患編號：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>年齡：</translation>
    </message>
    <message>
        <source>Measurement Date:</source>
        <translation>量測日期：</translation>
    </message>
    <message>
        <source>Measurement Time:</source>
        <translation>量測時間：</translation>
    </message>
    <message>
        <source>Measurement Age:</source>
        <translation>量測時年齡：</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單次</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>組合</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>通道 %1</translation>
    </message>
    <message>
        <source>Left Foot</source>
        <translation>左足</translation>
    </message>
    <message>
        <source>Right Foot</source>
        <translation>右足</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2%1</translation>
    </message>
    <message>
        <source>Meridian Measurement</source>
        <translation>經絡量測</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Analyze</source>
        <translation>分析(&amp;A)</translation>
    </message>
    <message>
        <source>Sa&amp;ve</source>
        <translation>儲存(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>調閱(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>手動(&amp;M)</translation>
    </message>
    <message>
        <source>Com&amp;pare</source>
        <translation>比較(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Value table</source>
        <translation>數值表</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Measurement Point</source>
        <translation>量測點</translation>
    </message>
    <message>
        <source>Start this point</source>
        <translation>開始量測此點</translation>
    </message>
    <message>
        <source>%1 bar</source>
        <translation>%1長條</translation>
    </message>
    <message>
        <source>Stability:</source>
        <translation>穩定度：</translation>
    </message>
    <message>
        <source>Stability</source>
        <translation>穩定度</translation>
    </message>
    <message>
        <source>Sens&amp;itivity:</source>
        <translation>靈敏度(&amp;I)：</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>靈敏度</translation>
    </message>
    <message>
        <source>Patient</source>
        <translation>病患</translation>
    </message>
    <message>
        <source>NRM Potential</source>
        <translation>正常電位</translation>
    </message>
    <message>
        <source>Hi Potential</source>
        <translation>高電位</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>CPDM</source>
        <translation>CPDM</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>通道 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>通道 2</translation>
    </message>
    <message>
        <source>Mal&amp;e</source>
        <translation>男(&amp;E)</translation>
    </message>
    <message>
        <source>Femal&amp;e</source>
        <translation>女(&amp;E)</translation>
    </message>
    <message>
        <source>Gender: %1</source>
        <translation>性別：%1</translation>
    </message>
    <message>
        <source>Data Q&amp;uality Score</source>
        <translation>資料品質分數(&amp;U)</translation>
    </message>
    <message>
        <source>Meridian Energy Val&amp;ues</source>
        <translation>經絡能量數值(&amp;U)</translation>
    </message>
    <message>
        <source>: not measured</source>
        <translation>：未量測</translation>
    </message>
    <message>
        <source>: quality %1</source>
        <translation>：品質 %1</translation>
    </message>
    <message>
        <source>: %1 uA</source>
        <translation>：%1 uA</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>The measurement stops after the current point.</source>
        <translation>量測將於目前這一點後停止。</translation>
    </message>
    <message>
        <source>%1 Sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the table values?
This action will not affect saved measurements.</source>
        <translation>確定要清除表格中的數值嗎？
已儲存的量測不受影響。</translation>
    </message>
    <message>
        <source>A measurement is running. Press Stop to end it, then close the window.</source>
        <translation>量測進行中。請按「停止」結束量測，再關閉視窗。</translation>
    </message>
</context>
<context>
    <name>tork::TKamnu</name>
    <message>
        <source> Please input value between 0.1 - 200.0. Value outside of the range will be invalid.</source>
        <translation> 請輸入 0.1 至 200.0 之間的數值，超出範圍的數值無效。</translation>
    </message>
    <message>
        <source>    &amp;Save    </source>
        <translation>    儲存(&amp;S)    </translation>
    </message>
    <message>
        <source>Save entered values and exit</source>
        <translation>儲存輸入的數值並離開</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Clear table values</source>
        <translation>清除表格數值</translation>
    </message>
    <message>
        <source>    E&amp;xit    </source>
        <translation>    離開(&amp;X)    </translation>
    </message>
    <message>
        <source>Abort and exit this menu</source>
        <translation>放棄並離開此畫面</translation>
    </message>
    <message>
        <source>Meridian energy values</source>
        <translation>經絡能量數值</translation>
    </message>
    <message>
        <source>Measurement date known</source>
        <translation>已知量測日期</translation>
    </message>
    <message>
        <source>NRM</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>HI</source>
        <translation>高</translation>
    </message>
    <message>
        <source> Measuring potential  </source>
        <translation> 量測電位  </translation>
    </message>
    <message>
        <source>Measurement &amp;Date:</source>
        <translation>量測日期(&amp;D)：</translation>
    </message>
    <message>
        <source>Measurement T&amp;ime:</source>
        <translation>量測時間(&amp;I)：</translation>
    </message>
    <message>
        <source>&amp;Potential  </source>
        <translation>電位(&amp;P)  </translation>
    </message>
    <message>
        <source>Patient symptoms and &amp;notes</source>
        <translation>病患症狀與備註(&amp;N)</translation>
    </message>
    <message>
        <source>Patient symptoms and notes</source>
        <translation>病患症狀與備註</translation>
    </message>
    <message>
        <source>Modify Meridian Energy Value</source>
        <translation>修改經絡能量數值</translation>
    </message>
    <message>
        <source>Modify meridian energy values</source>
        <translation>修改經絡能量數值</translation>
    </message>
    <message>
        <source>Modify the original data.</source>
        <translation>修改原始資料。</translation>
    </message>
    <message>
        <source>Enter New Meridian Energy Value</source>
        <translation>輸入新的經絡能量數值</translation>
    </message>
    <message>
        <source>Manual entry of meridian energy values</source>
        <translation>手動輸入經絡能量數值</translation>
    </message>
    <message>
        <source>Add new meridian energy data.</source>
        <translation>新增經絡能量資料。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is not a number.<byte value="xd"/>
Please input a value between 0.1 and 200.0.</source>
        <translation>%2 中的「%1」不是數字。<byte value="xd"/>
請輸入 0.1 至 200.0 之間的數值。</translation>
    </message>
    <message>
        <source>The measurement could not be saved:
</source>
        <translation>無法儲存量測：
</translation>
    </message>
    <message>
        <source>Are you sure you want to clear this meridian energy data?</source>
        <translation>確定要清除這些經絡能量資料嗎？</translation>
    </message>
</context>
<context>
    <name>tork::TKaread</name>
    <message>
        <source>Are you sure you want to recall this measurement data？</source>
        <translation>確定要調閱此筆量測資料嗎？</translation>
    </message>
    <message>
        <source>Load Patient and Measurement Record</source>
        <translation>載入病患與量測紀錄</translation>
    </message>
    <message>
        <source>&amp;Recall</source>
        <translation>調閱(&amp;R)</translation>
    </message>
    <message>
        <source>Recall energy data</source>
        <translation>調閱能量資料</translation>
    </message>
    <message>
        <source>&amp;New Pat.</source>
        <translation>新增病患(&amp;N)</translation>
    </message>
    <message>
        <source>Add new patient record</source>
        <translation>新增病患資料</translation>
    </message>
    <message>
        <source>&amp;Edit Pat.</source>
        <translation>編輯病患(&amp;E)</translation>
    </message>
    <message>
        <source>Edit Patient Record</source>
        <translation>編輯病患資料</translation>
    </message>
    <message>
        <source>&amp;Delete Pat.</source>
        <translation>刪除病患(&amp;D)</translation>
    </message>
    <message>
        <source>Delete Patient Record</source>
        <translation>刪除病患資料</translation>
    </message>
    <message>
        <source>New &amp;Value</source>
        <translation>新增數值(&amp;V)</translation>
    </message>
    <message>
        <source>Manually enter new meridian energy values</source>
        <translation>手動輸入新的經絡能量數值</translation>
    </message>
    <message>
        <source>Edit V&amp;alue</source>
        <translation>編輯數值(&amp;A)</translation>
    </message>
    <message>
        <source>Edit measurement record</source>
        <translation>編輯量測資料</translation>
    </message>
    <message>
        <source>Delete Va&amp;lue</source>
        <translation>刪除數值(&amp;L)</translation>
    </message>
    <message>
        <source>Delete measurement record</source>
        <translation>刪除量測資料</translation>
    </message>
    <message>
        <source>Display &amp;Mode</source>
        <translation>顯示模式(&amp;M)</translation>
    </message>
    <message>
        <source>Display detailed Value</source>
        <translation>顯示詳細數值</translation>
    </message>
    <message>
        <source>MEM&amp;O</source>
        <translation>備忘(&amp;O)</translation>
    </message>
    <message>
        <source>Display Memo Field</source>
        <translation>顯示備忘欄</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>Exit read data menu</source>
        <translation>離開資料讀取</translation>
    </message>
    <message>
        <source>Detailed values</source>
        <translation>詳細數值</translation>
    </message>
    <message>
        <source>Patient memo</source>
        <translation>病患備忘</translation>
    </message>
    <message>
        <source>Measurement memo</source>
        <translation>量測備忘</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this patient record, including all the measurements?</source>
        <translation>確定要刪除此病患資料及其所有量測嗎？</translation>
    </message>
    <message>
        <source>The patient record could not be deleted:
</source>
        <translation>無法刪除病患資料：
</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this measurement data?</source>
        <translation>確定要刪除此筆量測資料嗎？</translation>
    </message>
    <message>
        <source>The measurement could not be deleted:
</source>
        <translation>無法刪除量測：
</translation>
    </message>
    <message>
        <source>The latest measurement date could not be stored:
</source>
        <translation>無法儲存最近量測日期：
</translation>
    </message>
</context>
<context>
    <name>tork::TKasave</name>
    <message>
        <source>Do you want to save the measurement data to this patient?</source>
        <translation>要將量測資料儲存至此病患嗎？</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Save Meridian Energy Values</source>
        <translation>儲存經絡能量數值</translation>
    </message>
    <message>
        <source>&amp;New patient</source>
        <translation>新增病患(&amp;N)</translation>
    </message>
    <message>
        <source>Add new patient record</source>
        <translation>新增病患資料</translation>
    </message>
    <message>
        <source>&amp;Save Value</source>
        <translation>儲存數值(&amp;S)</translation>
    </message>
    <message>
        <source>Save measurement data and exit</source>
        <translation>儲存量測資料並離開</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>Abort and exit</source>
        <translation>放棄並離開</translation>
    </message>
    <message>
        <source>Save in the record of the following patient</source>
        <translation>儲存至下列病患的紀錄</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>編號：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>B.O.D:</source>
        <translation>出生日期：</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Please select patient, or create a new record, to save measurement data.</source>
        <translation>請選擇病患或新增病患資料，以儲存量測資料。</translation>
    </message>
    <message>
        <source>This measurement is already saved for %1 as measurement %2. Save it again as a new measurement?</source>
        <translation>此量測已儲存於 %1 的第 %2 筆量測。要再儲存為新的量測嗎？</translation>
    </message>
    <message>
        <source>The measurement could not be saved:
</source>
        <translation>無法儲存量測：
</translation>
    </message>
</context>
<context>
    <name>tork::TextSections</name>
    <message>
        <source>Analysis of meridian energy  **For Medical Research and Reference Only**</source>
        <translation>經絡能量分析  **僅供醫學研究與參考**</translation>
    </message>
    <message>
        <source>Due to low body energy, beware of possible complications in body functions and meridians.</source>
        <translation>由於身體能量偏低，請留意身體機能與經絡可能出現的併發問題。</translation>
    </message>
    <message>
        <source>Symptom description and notes</source>
        <translation>症狀描述與備註</translation>
    </message>
    <message>
        <source>Protocols of points and herbs  **For Medical Research and Reference Only**</source>
        <translation>穴位與草藥處方  **僅供醫學研究與參考**</translation>
    </message>
    <message>
        <source>Health food and dietary regimen</source>
        <translation>健康食品與飲食調理</translation>
    </message>
    <message>
        <source>Customized treatments</source>
        <translation>自訂治療</translation>
    </message>
</context>
<context>
    <name>tork::TextSelection</name>
    <message>
        <source>A&amp;ll</source>
        <translation>全選(&amp;L)</translation>
    </message>
    <message>
        <source>Selects entire content for paste</source>
        <translation>選取全部內容以便貼上</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>To paste selected content into &quot;Dispositions&quot; tab</source>
        <translation>將選取的內容貼到「備註」分頁</translation>
    </message>
</context>
<context>
    <name>tork::TrendReport</name>
    <message>
        <source>T.O.R.K. Trend Report</source>
        <translation>T.O.R.K. 趨勢報告</translation>
    </message>
    <message>
        <source>No:  %1</source>
        <translation>編號：  %1</translation>
    </message>
    <message>
        <source>Name:  %1</source>
        <translation>姓名：  %1</translation>
    </message>
    <message>
        <source>Gender: </source>
        <translation>性別：</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>D.O.B:  %1</source>
        <translation>生日：%1</translation>
    </message>
    <message>
        <source>N.A.</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Finished measurements:  %1</source>
        <translation>已完成量測：  %1</translation>
    </message>
    <message>
        <source>From:  %1</source>
        <translation>自：  %1</translation>
    </message>
    <message>
        <source>To:  %1</source>
        <translation>至：  %1</translation>
    </message>
</context>
<context>
    <name>tork::ValueGrid</name>
    <message>
        <source> Left</source>
        <translation> 左</translation>
    </message>
    <message>
        <source> Right</source>
        <translation> 右</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Foot</source>
        <translation>足</translation>
    </message>
</context>
<context>
    <name>tork::cli::Tool</name>
    <message>
        <source>%1 does not exist; no user protocols are recommended.</source>
        <translation>%1 不存在；不會建議任何自訂處方。</translation>
    </message>
    <message>
        <source>%1 does not exist; no system protocols are recommended.</source>
        <translation>%1 不存在；不會建議任何系統處方。</translation>
    </message>
    <message>
        <source>the user protocols cannot be read: %1</source>
        <translation>無法讀取自訂處方：%1</translation>
    </message>
    <message>
        <source>the system protocols cannot be read: %1</source>
        <translation>無法讀取系統處方：%1</translation>
    </message>
    <message>
        <source>the analysis gives no number for &quot;%1&quot;; check the values and factors.</source>
        <translation>分析無法得出「%1」的數值；請檢查數值與係數。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a measurement key (MKEY).</source>
        <translation>「%1」不是量測鍵值（MKEY）。</translation>
    </message>
    <message>
        <source>the measurement %1 cannot be read: %2</source>
        <translation>無法讀取量測 %1：%2</translation>
    </message>
    <message>
        <source>there is no measurement with MKEY %1 in %2.</source>
        <translation>%2 中沒有 MKEY 為 %1 的量測。</translation>
    </message>
    <message>
        <source>measurement %1 is unfinished (ME%2 is %3); it cannot be analysed.</source>
        <translation>量測 %1 尚未完成（ME%2 為 %3）；無法分析。</translation>
    </message>
    <message>
        <source>the patient &quot;%1&quot; of measurement %2 is not in the database; analysed as a male patient of unknown age.</source>
        <translation>量測 %2 的病患「%1」不在資料庫中；以年齡不詳的男性病患分析。</translation>
    </message>
    <message>
        <source>Analyses one measurement and prints every derived index, the statements and the lists as JSON.
The measurement comes as JSON from FILE or standard input: {&quot;values&quot;:[24 numbers by ME number], &quot;quality&quot;:[24, optional], &quot;isMale&quot;:true, &quot;birthDate&quot;:day count or 0, &quot;measuredAt&quot;:day count, &quot;compensationFactors&quot;:[12 by meridian number, optional: the settings&apos; set]}.
With --stored it is the measurement MKEY of the main database, with its patient&apos;s gender and birth date.
With --protocols the output also lists the therapy protocols recommended for it (&quot;recommendedProtocols&quot;: the user&apos;s of the main database and the delivered ones of the folder), ages counted to today.</source>
        <translation>分析一筆量測，並以 JSON 輸出所有衍生指數、說明與清單。
量測以 JSON 形式來自 FILE 或標準輸入：{&quot;values&quot;:[依 ME 編號的 24 個數字], &quot;quality&quot;:[24 個，可省略], &quot;isMale&quot;:true, &quot;birthDate&quot;:日數或 0, &quot;measuredAt&quot;:日數, &quot;compensationFactors&quot;:[依經絡編號的 12 個，可省略：設定中的那組]}。
使用 --stored 時為主資料庫中的量測 MKEY，並採用其病患的性別與出生日期。
使用 --protocols 時，輸出也會列出為其建議的治療處方（&quot;recommendedProtocols&quot;：主資料庫中的自訂處方與資料夾中的隨附處方），年齡計算至今天。</translation>
    </message>
    <message>
        <source>Analyse the stored measurement MKEY.</source>
        <translation>分析已儲存的量測 MKEY。</translation>
    </message>
    <message>
        <source>Print the JSON on one line.</source>
        <translation>將 JSON 輸出成一行。</translation>
    </message>
    <message>
        <source>Also list the recommended therapy protocols.</source>
        <translation>同時列出建議的治療處方。</translation>
    </message>
    <message>
        <source>--stored takes no file</source>
        <translation>--stored 不接受檔案</translation>
    </message>
    <message>
        <source>give at most one file</source>
        <translation>最多只能指定一個檔案</translation>
    </message>
    <message>
        <source>analyse a measurement given as JSON or stored in the database</source>
        <translation>分析以 JSON 提供或儲存在資料庫中的量測</translation>
    </message>
    <message>
        <source>High potential: %1</source>
        <translation>高電位：%1</translation>
    </message>
    <message>
        <source>Normal potential: %1</source>
        <translation>一般電位：%1</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>failure</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Calibrates the instrument against its reference contact, prints the outcome and the stored values as JSON and stores them in the settings file as the calibration window does. Exits with 1 when the calibration fails.
With --simulate the simulated instrument and a virtual operator calibrate in virtual time; without it the connected instrument is used and the operator is guided by text.</source>
        <translation>以儀器的參考接點校正儀器，以 JSON 輸出結果與儲存的數值，並如校正視窗一樣存入設定檔。校正失敗時以 1 結束。
使用 --simulate 時，由模擬儀器與虛擬操作者在虛擬時間中校正；不使用時則用已連接的儀器，並以文字引導操作者。</translation>
    </message>
    <message>
        <source>Calibrate the simulated instrument.</source>
        <translation>校正模擬儀器。</translation>
    </message>
    <message>
        <source>Simulated instrument: register (calibrated inside itself, the default) or software (calibrated in the settings).</source>
        <translation>模擬儀器：register（在儀器內部校正，預設）或 software（在設定中校正）。</translation>
    </message>
    <message>
        <source>Reference: cpdm (probe cotton on the clamp, the default) or electrode (channel-1 electrode on the clamp).</source>
        <translation>參考：cpdm（探棒棉花端接觸夾子，預設）或 electrode（通道 1 的電極接觸夾子）。</translation>
    </message>
    <message>
        <source>What the simulated reference reads, 0 to 4095 (default: its full-scale count).</source>
        <translation>模擬參考的讀值，0 至 4095（預設：其滿刻度計數）。</translation>
    </message>
    <message>
        <source>calibrate takes no further words</source>
        <translation>calibrate 不接受其他字詞</translation>
    </message>
    <message>
        <source>--kind and --reference-counts are for the simulated instrument; add --simulate</source>
        <translation>--kind 與 --reference-counts 僅用於模擬儀器；請加上 --simulate</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an instrument kind (register or software)</source>
        <translation>「%1」不是儀器種類（register 或 software）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a reference (cpdm or electrode)</source>
        <translation>「%1」不是參考（cpdm 或 electrode）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a reading (0 to %2)</source>
        <translation>「%1」不是讀值（0 至 %2）</translation>
    </message>
    <message>
        <source>no steady contact with the reference within %1 s (virtual time); the simulated reference reads %2 counts; contact needs more than %3, held through the countdown.</source>
        <translation>%1 秒內（虛擬時間）未與參考形成穩定接觸；模擬參考讀值為 %2；接觸需超過 %3，並在倒數期間持續保持。</translation>
    </message>
    <message>
        <source>calibrate the instrument (simulated or connected)</source>
        <translation>校正儀器（模擬或已連接）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>Draws one chart of a measurement into a PNG, in the meridian order and with the settings of the program folder, and prints its title line.
The measurement is the JSON that analyze reads, from FILE or standard input; its measuredAt places the time cycle.
KIND is one of: %1. --variant chooses the five-elements form 1 to 3.
The comparison chart draws FILE (the source data) above OTHER (the comparison data), as bars or with --line as markers joined by a line.</source>
        <translation>將一筆量測的一張圖繪製成 PNG，採用程式資料夾的經絡順序與設定，並輸出其標題行。
量測為 analyze 所讀的 JSON，來自 FILE 或標準輸入；其 measuredAt 決定時辰循環。
KIND 為下列其中之一：%1。--variant 選擇五行圖的形式 1 至 3。
比較圖將 FILE（來源資料）畫在 OTHER（比較資料）上方，以長條顯示，或以 --line 用線連接的標記顯示。</translation>
    </message>
    <message>
        <source>PNG file to write.</source>
        <translation>要寫入的 PNG 檔案。</translation>
    </message>
    <message>
        <source>Canvas size in pixels (default 965x554).</source>
        <translation>畫布大小，單位為像素（預設 965x554）。</translation>
    </message>
    <message>
        <source>Form of the five-elements chart, 1 to 3.</source>
        <translation>五行圖的形式，1 至 3。</translation>
    </message>
    <message>
        <source>The comparison data of the comparison chart (JSON).</source>
        <translation>比較圖的比較資料（JSON）。</translation>
    </message>
    <message>
        <source>The comparison chart as a line diagram.</source>
        <translation>以折線圖顯示比較圖。</translation>
    </message>
    <message>
        <source>give the chart kind and at most one measurement file</source>
        <translation>請指定圖表種類，並最多指定一個量測檔案</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a chart; say one of %2 or %3.</source>
        <translation>「%1」不是圖表；請指定 %2 或 %3 其中之一。</translation>
    </message>
    <message>
        <source>--out FILE.png is required</source>
        <translation>必須指定 --out FILE.png</translation>
    </message>
    <message>
        <source>--with OTHER.json goes with the comparison chart, and so does --line; only it takes them.</source>
        <translation>--with OTHER.json 與 --line 都只用於比較圖；只有比較圖接受它們。</translation>
    </message>
    <message>
        <source>the chart %1 has no variants; only five-elements takes --variant 1 to 3.</source>
        <translation>圖表 %1 沒有變化形式；只有 five-elements 接受 --variant 1 至 3。</translation>
    </message>
    <message>
        <source>--variant of five-elements must be 1, 2 or 3.</source>
        <translation>five-elements 的 --variant 必須是 1、2 或 3。</translation>
    </message>
    <message>
        <source>draw one chart of a measurement into a PNG</source>
        <translation>將一筆量測的一張圖繪製成 PNG</translation>
    </message>
    <message>
        <source>Program folder of the settings, pictures and databases (default: %1).</source>
        <translation>存放設定、圖片與資料庫的程式資料夾（預設：%1）。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>--program-folder needs a folder</source>
        <translation>--program-folder 需要指定資料夾</translation>
    </message>
    <message>
        <source>the settings of %1 cannot be used for an analysis: %2 (settings lines 65 to 77).</source>
        <translation>%1 的設定無法用於分析：%2（設定第 65 至 77 行）。</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT in pixels, each from %1 to %2 (for example 965x554).</source>
        <translation>--size 必須是以像素表示的 寬x高，各為 %1 至 %2（例如 965x554）。</translation>
    </message>
    <message>
        <source>standard input cannot be read.</source>
        <translation>無法讀取標準輸入。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds no main database %2; start the program once or run &quot;tork-tool db upgrade&quot;.</source>
        <translation>%1 中沒有主資料庫 %2；請先啟動程式一次，或執行「tork-tool db upgrade」。</translation>
    </message>
    <message>
        <source>no instrument is connected (or it cannot be opened); check the USB cable, the power and the permission on its hidraw device.</source>
        <translation>未連接儀器（或無法開啟）；請檢查 USB 線、電源及其 hidraw 裝置的權限。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no identifier system: give an absolute URI such as https://clinic.example/patient-number.</source>
        <translation>「%1」不是識別碼系統：請指定絕對 URI，例如 https://clinic.example/patient-number。</translation>
    </message>
    <message>
        <source>Copied the delivered %1.</source>
        <translation>已複製隨附的 %1。</translation>
    </message>
    <message>
        <source>Copied %1 delivered pictures into Data.</source>
        <translation>已將 %1 張隨附圖片複製到 Data。</translation>
    </message>
    <message>
        <source>Replaced the delivered %1.</source>
        <translation>已取代隨附的 %1。</translation>
    </message>
    <message>
        <source>Removed %1, left by an export or import that was stopped.</source>
        <translation>已移除 %1，為中止的匯出或匯入所遺留。</translation>
    </message>
    <message>
        <source>Removed %1, left by a restore or backup that was stopped.</source>
        <translation>已移除 %1，為中止的還原或備份所遺留。</translation>
    </message>
    <message>
        <source>the main database&apos;s server %1 could not be checked (see above); the files of the folder are sound.</source>
        <translation>無法檢查主資料庫的伺服器 %1（見上方）；資料夾中的檔案皆完好。</translation>
    </message>
    <message>
        <source>the main database&apos;s server %1 could not be checked (see above).</source>
        <translation>無法檢查主資料庫的伺服器 %1（見上方）。</translation>
    </message>
    <message>
        <source>the databases of %1 are damaged or incomplete (see above).</source>
        <translation>%1 的資料庫已損毀或不完整（見上方）。</translation>
    </message>
    <message>
        <source>Caution: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>Copied %1 to %2.</source>
        <translation>已將 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>nothing was restored.</source>
        <translation>未還原任何資料。</translation>
    </message>
    <message>
        <source>nothing was restored; the main database is unchanged.</source>
        <translation>未還原任何資料；主資料庫未變更。</translation>
    </message>
    <message>
        <source>Kept the replaced main database as %1.</source>
        <translation>已將被取代的主資料庫保留為 %1。</translation>
    </message>
    <message>
        <source>Restored the main database of %1 from %2.</source>
        <translation>已由 %2 還原 %1 的主資料庫。</translation>
    </message>
    <message>
        <source>The main database of %1 is its own file %2 again. Rows stored on a server stay there.</source>
        <translation>%1 的主資料庫已改回其自己的檔案 %2。儲存在伺服器上的資料列仍留在伺服器。</translation>
    </message>
    <message>
        <source>Made the main database&apos;s tables on %1.</source>
        <translation>已在 %1 上建立主資料庫的資料表。</translation>
    </message>
    <message>
        <source>The main database of %1 is now on %2 (%3 patients, %4 measurements).</source>
        <translation>%1 的主資料庫現在位於 %2（%3 位病患、%4 筆量測）。</translation>
    </message>
    <message>
        <source>%1 holds no main database %2.</source>
        <translation>%1 中沒有主資料庫 %2。</translation>
    </message>
    <message>
        <source>Copying %1 to %2 in one transaction.</source>
        <translation>正在以單一交易將 %1 複製到 %2。</translation>
    </message>
    <message>
        <source>%1: %2 rows</source>
        <translation>%1：%2 列</translation>
    </message>
    <message>
        <source>nothing was copied; the database on the server is unchanged.</source>
        <translation>未複製任何資料；伺服器上的資料庫未變更。</translation>
    </message>
    <message>
        <source>Copied %1 patients (%2).</source>
        <translation>已複製 %1 位病患（%2）。</translation>
    </message>
    <message>
        <source>Copied %1 measurements (%2).</source>
        <translation>已複製 %1 筆量測（%2）。</translation>
    </message>
    <message>
        <source>Copied %1 protocols (%2).</source>
        <translation>已複製 %1 個處方（%2）。</translation>
    </message>
    <message>
        <source>Copied %1 conditions (%2).</source>
        <translation>已複製 %1 個條件（%2）。</translation>
    </message>
    <message>
        <source>The file lacks the columns %1; they stay empty.</source>
        <translation>檔案缺少欄位 %1；這些欄位保持空白。</translation>
    </message>
    <message>
        <source>This desk still uses its own file %1; run &quot;tork-tool db connect %2&quot; to have it use the server.</source>
        <translation>本工作站仍使用自己的檔案 %1；請執行「tork-tool db connect %2」改用伺服器。</translation>
    </message>
    <message>
        <source>upgrade: copies missing delivered files, replaces older delivered databases and runs the database start-up step (renames, template copy, transfer of tork.mdb, backup, latest dates, the daily snapshot in Backup); exits with 3 when it is done but with a caution (the daily snapshot could not be written, stray side files were set aside).
check: checks every database file for damage and lists its data version, tables, row counts, missing columns and rows that break a column&apos;s rule; exits with 1 when a file is damaged or incomplete.
backup: writes a consistent snapshot of the main database to DEST (a file, or a folder for the day&apos;s name), also while the program runs.
restore: checks FILE and puts it in place of the main database, keeping the replaced one beside it as tork6_DATE-TIME_replaced.mdb; refused while the program runs. With the main database on a server, FILE&apos;s rows replace the server&apos;s in one transaction, the replaced rows kept in that file; refused while a desk is connected to it.
connect: puts the main database on a database server shared by the desks of a practice: checks the connection, makes or brings up to date the tables there and records the server in the folder&apos;s database-server.url. The password comes from ~/.pgpass or PGPASSWORD and is never written. --local returns to the folder&apos;s own file.
migrate-to: copies the folder&apos;s main database file with every row and key into the empty database URL (postgresql://USER@HOST[:PORT]/DBNAME) on a server in one transaction; refused when that database holds rows. The folder keeps using its file until &quot;tork-tool db connect URL&quot;.</source>
        <translation>upgrade：複製缺少的隨附檔案、取代較舊的隨附資料庫，並執行資料庫啟動步驟（重新命名、複製範本、轉移 tork.mdb、備份、最近日期、Backup 中的每日快照）；完成但有注意事項時（每日快照無法寫入、多餘的附屬檔案已移到一旁）以 3 結束。
check：檢查每個資料庫檔案是否損毀，並列出其資料版本、資料表、列數、缺少的欄位，以及違反欄位規則的資料列；有檔案損毀或不完整時以 1 結束。
backup：將主資料庫的一致快照寫入 DEST（檔案，或以當天名稱存放的資料夾），程式執行中亦可。
restore：檢查 FILE 並以它取代主資料庫，被取代的資料庫以 tork6_DATE-TIME_replaced.mdb 保留在旁；程式執行中則拒絕。主資料庫在伺服器上時，FILE 的資料列會以單一交易取代伺服器的資料列，被取代的資料列保留在該檔案中；有工作站連線時則拒絕。
connect：將主資料庫放到診所各工作站共用的資料庫伺服器：檢查連線、在該處建立或更新資料表，並將伺服器記錄在資料夾的 database-server.url 中。密碼來自 ~/.pgpass 或 PGPASSWORD，且從不寫入。--local 改回資料夾自己的檔案。
migrate-to：以單一交易將資料夾的主資料庫檔案連同每一列與鍵值，複製到伺服器上空的資料庫 URL（postgresql://USER@HOST[:PORT]/DBNAME）；該資料庫已有資料列時則拒絕。資料夾會繼續使用其檔案，直到執行「tork-tool db connect URL」。</translation>
    </message>
    <message>
        <source>with connect: the folder&apos;s own file again</source>
        <translation>搭配 connect：改回資料夾自己的檔案</translation>
    </message>
    <message>
        <source>say upgrade, check, backup DEST, restore FILE, connect URL|--local or migrate-to URL</source>
        <translation>請指定 upgrade、check、backup DEST、restore FILE、connect URL|--local 或 migrate-to URL</translation>
    </message>
    <message>
        <source>upgrade, check, back up, restore, connect to a server or move there the databases</source>
        <translation>更新、檢查、備份、還原資料庫，連線到伺服器或將資料庫移轉到伺服器</translation>
    </message>
    <message>
        <source>Lists the connected instruments with their hardware version, serial number, full-scale counts and measurement counter.
Exit status 0 when an instrument answered, 1 when none is connected or none can be used.</source>
        <translation>列出已連接的儀器及其硬體版本、序號、滿刻度計數與量測計數器。
有儀器回應時結束狀態為 0，未連接儀器或皆無法使用時為 1。</translation>
    </message>
    <message>
        <source>Probe the simulated instrument instead.</source>
        <translation>改為查詢模擬儀器。</translation>
    </message>
    <message>
        <source>say probe</source>
        <translation>請指定 probe</translation>
    </message>
    <message>
        <source>simulated instrument</source>
        <translation>模擬儀器</translation>
    </message>
    <message>
        <source>No instrument is connected (no USB HID device with vendor ID %1 and product ID %2).</source>
        <translation>未連接儀器（沒有廠商 ID 為 %1、產品 ID 為 %2 的 USB HID 裝置）。</translation>
    </message>
    <message>
        <source>cannot be opened: this user may not use it. Install the udev rule %1 (see README) and plug the instrument in again.</source>
        <translation>無法開啟：此使用者無權使用。請安裝 udev 規則 %1（見 README），再重新插上儀器。</translation>
    </message>
    <message>
        <source>list the connected instruments</source>
        <translation>列出已連接的儀器</translation>
    </message>
    <message>
        <source>Copied %1 protocols and %2 conditions.</source>
        <translation>已複製 %1 個處方與 %2 個條件。</translation>
    </message>
    <message>
        <source>Copied %1 patients and %2 measurements.</source>
        <translation>已複製 %1 位病患與 %2 筆量測。</translation>
    </message>
    <message>
        <source>The file lacks the optional columns %1; they stay empty.</source>
        <translation>檔案缺少選用欄位 %1；這些欄位保持空白。</translation>
    </message>
    <message>
        <source>export: writes FOLDER/KaTran.mdb afresh with the chosen groups of the main database: the user&apos;s therapy protocols with their conditions, and the patients with their measurements.
import: reads FOLDER&apos;s KaTran.mdb (in any letter case) into the main database, adding its rows or replacing the main tables with them; a group the file holds nothing of is skipped. On any failure the main database stays as it was.
--groups names what is exchanged (default: both).</source>
        <translation>export：以主資料庫中選定的群組重新寫入 FOLDER/KaTran.mdb：使用者的治療處方及其條件，以及病患及其量測。
import：將 FOLDER 中的 KaTran.mdb（不分大小寫）讀入主資料庫，加入其資料列或以它們取代主資料表；檔案中沒有內容的群組會略過。發生任何錯誤時，主資料庫保持原狀。
--groups 指定要交換的內容（預設：兩者）。</translation>
    </message>
    <message>
        <source>patients, protocols or both, with a comma.</source>
        <translation>patients、protocols 或兩者，以逗號分隔。</translation>
    </message>
    <message>
        <source>Import: add the file&apos;s rows to the main database.</source>
        <translation>匯入：將檔案的資料列加入主資料庫。</translation>
    </message>
    <message>
        <source>Import: replace the main tables with the file&apos;s rows.</source>
        <translation>匯入：以檔案的資料列取代主資料表。</translation>
    </message>
    <message>
        <source>say export FOLDER or import FOLDER</source>
        <translation>請指定 export FOLDER 或 import FOLDER</translation>
    </message>
    <message>
        <source>--groups takes patients, protocols or both, with a comma</source>
        <translation>--groups 接受 patients、protocols 或兩者，以逗號分隔</translation>
    </message>
    <message>
        <source>--add and --replace belong to an import</source>
        <translation>--add 與 --replace 僅用於匯入</translation>
    </message>
    <message>
        <source>an import takes --add or --replace</source>
        <translation>匯入需要 --add 或 --replace</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>匯出中</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>匯入中</translation>
    </message>
    <message>
        <source>export or import patients and protocols through KaTran.mdb</source>
        <translation>透過 KaTran.mdb 匯出或匯入病患與處方</translation>
    </message>
    <message>
        <source>Writing CSV</source>
        <translation>正在寫入 CSV</translation>
    </message>
    <message>
        <source>Wrote %1 patients to %2 and %3 measurements to %4, %5 of them analysed.</source>
        <translation>已將 %1 位病患寫入 %2，%3 筆量測寫入 %4，其中 %5 筆已分析。</translation>
    </message>
    <message>
        <source>Wrote %1 patients to %2 and %3 measurements to %4.</source>
        <translation>已將 %1 位病患寫入 %2，%3 筆量測寫入 %4。</translation>
    </message>
    <message>
        <source>Writing FHIR</source>
        <translation>正在寫入 FHIR</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements with %3 reports to %4; %5 unfinished measurements left out.</source>
        <translation>已將 %1 位病患與 %2 筆量測連同 %3 份報告寫入 %4；略過 %5 筆未完成的量測。</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements with %3 reports to %4.</source>
        <translation>已將 %1 位病患與 %2 筆量測連同 %3 份報告寫入 %4。</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements to %3; %4 unfinished measurements left out.</source>
        <translation>已將 %1 位病患與 %2 筆量測寫入 %3；略過 %4 筆未完成的量測。</translation>
    </message>
    <message>
        <source>Wrote %1 patients and %2 measurements to %3.</source>
        <translation>已將 %1 位病患與 %2 筆量測寫入 %3。</translation>
    </message>
    <message>
        <source>With --csv: writes the patients and their measurements of the main database as DIR/patients.csv and DIR/measurements.csv (RFC 4180, UTF-8, a header line in words with units; dates in ISO 8601; sex as male or female). Both are written beside their names and take them together at the end: a failure keeps the previous pair. DIR/csv-export.sha256 lists the SHA-256 of both and takes its name first: a pair that an interruption left half new fails sha256sum -c csv-export.sha256. With --analysis each finished measurement also gets its energy average, Integrated Index, Meridians Index, quality average and five states, computed with the compensation factors of the settings.
With --fhir: writes one HL7 FHIR R4 Bundle (type collection) for a clinic records system: the program&apos;s CodeSystem, a Patient per patient and an Observation per finished measurement (the 24 point values, the derived figures and the five states); with --with-report also a DiagnosticReport per measurement holding its printed analysis report as a PDF. Patient numbers are identifiers of the practice&apos;s system: the one named in fhir-identifier-system.url of the program folder, or --identifier-system.</source>
        <translation>使用 --csv：將主資料庫中的病患及其量測寫成 DIR/patients.csv 與 DIR/measurements.csv（RFC 4180、UTF-8、含單位文字的標題行；日期採 ISO 8601；性別為 male 或 female）。兩者先寫在其名稱旁，最後一起改用正式名稱：發生錯誤時保留先前那一組。DIR/csv-export.sha256 列出兩者的 SHA-256，並最先改用其名稱：因中斷而只有一半是新的那一組，無法通過 sha256sum -c csv-export.sha256。使用 --analysis 時，每筆已完成的量測也會附上其能量平均、綜合指數、經絡指數、品質平均與五種狀態，以設定中的補償係數計算。
使用 --fhir：為診所病歷系統寫出一個 HL7 FHIR R4 Bundle（類型 collection）：本程式的 CodeSystem、每位病患一個 Patient，以及每筆已完成量測一個 Observation（24 個穴位數值、衍生數值與五種狀態）；使用 --with-report 時，每筆量測另含一個 DiagnosticReport，內含其列印分析報告的 PDF。病患編號為診所系統的識別碼：即程式資料夾 fhir-identifier-system.url 中指定的系統，或 --identifier-system。</translation>
    </message>
    <message>
        <source>Folder to write the CSV files into (made when missing).</source>
        <translation>寫入 CSV 檔案的資料夾（不存在時會建立）。</translation>
    </message>
    <message>
        <source>Add the derived figures of each finished measurement.</source>
        <translation>加入每筆已完成量測的衍生數值。</translation>
    </message>
    <message>
        <source>FHIR bundle to write.</source>
        <translation>要寫入的 FHIR Bundle。</translation>
    </message>
    <message>
        <source>Only the patient with this number.</source>
        <translation>僅限此編號的病患。</translation>
    </message>
    <message>
        <source>Only the measurements of this day or later, and their patients.</source>
        <translation>僅限此日期或之後的量測及其病患。</translation>
    </message>
    <message>
        <source>Add the printed analysis report of each measurement (slow: a PDF each).</source>
        <translation>加入每筆量測的列印分析報告（較慢：每筆一個 PDF）。</translation>
    </message>
    <message>
        <source>The practice&apos;s identifier system of patient numbers, for this export.</source>
        <translation>本次匯出所用、診所的病患編號識別碼系統。</translation>
    </message>
    <message>
        <source>say either --csv DIR or --fhir OUT.json</source>
        <translation>請指定 --csv DIR 或 --fhir OUT.json 其中之一</translation>
    </message>
    <message>
        <source>--%1 belongs to --fhir</source>
        <translation>--%1 僅用於 --fhir</translation>
    </message>
    <message>
        <source>--analysis belongs to --csv (a FHIR bundle always has the derived figures)</source>
        <translation>--analysis 僅用於 --csv（FHIR Bundle 一律含衍生數值）</translation>
    </message>
    <message>
        <source>--since takes a day as YYYY-MM-DD</source>
        <translation>--since 需以 YYYY-MM-DD 指定日期</translation>
    </message>
    <message>
        <source>write the patients and measurements as CSV files or as a FHIR bundle</source>
        <translation>將病患與量測寫成 CSV 檔案或 FHIR Bundle</translation>
    </message>
    <message>
        <source>Reads the Patient resources of an HL7 FHIR R4 Bundle (or a single Patient resource) into the main database, in one transaction. A patient whose identifier of the practice&apos;s system matches a stored patient number (letter case aside) is updated in the name, gender, birth date, address, telephone, mobile, fax and e-mail columns his resource has; the others are added. A file that does not read or check changes nothing and names each resource and field that is wrong. With --dry-run nothing is written: the changes are listed.</source>
        <translation>以單一交易將 HL7 FHIR R4 Bundle 中的 Patient 資源（或單一 Patient 資源）讀入主資料庫。識別碼屬於診所系統、且與已儲存病患編號相符（不分大小寫）的病患，會更新其資源所含的姓名、性別、出生日期、地址、電話、手機、傳真與電子郵件欄位；其餘則新增。無法讀取或檢查未通過的檔案不會變更任何資料，並列出每個有誤的資源與欄位。使用 --dry-run 時不寫入任何資料，只列出變更。</translation>
    </message>
    <message>
        <source>FHIR file to read (&quot;-&quot;: standard input).</source>
        <translation>要讀取的 FHIR 檔案（「-」：標準輸入）。</translation>
    </message>
    <message>
        <source>List what would change; write nothing.</source>
        <translation>列出將變更的內容；不寫入任何資料。</translation>
    </message>
    <message>
        <source>The practice&apos;s identifier system of patient numbers, for this import.</source>
        <translation>本次匯入所用、診所的病患編號識別碼系統。</translation>
    </message>
    <message>
        <source>say --fhir FILE.json</source>
        <translation>請指定 --fhir FILE.json</translation>
    </message>
    <message>
        <source>%1 was not imported; nothing changed:</source>
        <translation>%1 未匯入；未變更任何資料：</translation>
    </message>
    <message>
        <source>read patients from a FHIR bundle</source>
        <translation>從 FHIR Bundle 讀取病患</translation>
    </message>
    <message>
        <source>--language needs a language (en, de, zh_TW)</source>
        <translation>--language 需要指定語言（en、de、zh_TW）</translation>
    </message>
    <message>
        <source>Usage: %1
   or: %2</source>
        <translation>用法：%1
   或：%2</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>指令：</translation>
    </message>
    <message>
        <source>Every command takes --program-folder DIR, --help, --verbose (debug output on standard error)
and --language CODE (en, de, zh_TW: the language of the messages; default the desktop&apos;s).</source>
        <translation>每個指令都接受 --program-folder DIR、--help、--verbose（在標準錯誤輸出除錯訊息）
以及 --language CODE（en、de、zh_TW：訊息的語言；預設為桌面環境的語言）。</translation>
    </message>
    <message>
        <source>Exit status: 0 done; 1 failed (the reason on standard error); 2 a wrong command line; %1 done, but with a caution (something left undone that the program goes on without, said in the output).</source>
        <translation>結束狀態：0 完成；1 失敗（原因輸出於標準錯誤）；2 命令列錯誤；%1 完成但有注意事項（有未完成的部分，程式仍可繼續運作，於輸出中說明）。</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see tork-tool --help</source>
        <translation>未知的指令「%1」；請參閱 tork-tool --help</translation>
    </message>
    <message>
        <source>[y/n]</source>
        <translation>[y/n]</translation>
    </message>
    <message>
        <source>Left Foot</source>
        <translation>左腳</translation>
    </message>
    <message>
        <source>Right Foot</source>
        <translation>右腳</translation>
    </message>
    <message>
        <source>Left Hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>Right Hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>Point %1 of 24 (ME%2): %3, %4 of %5, %6</source>
        <translation>第 %1 點，共 24 點（ME%2）：%3，%5 的 %4，%6</translation>
    </message>
    <message>
        <source>Contact lost; the point starts again.</source>
        <translation>接觸中斷；此點重新開始。</translation>
    </message>
    <message>
        <source>ME%1: %2 uA, quality %3</source>
        <translation>ME%1：%2 uA，品質 %3</translation>
    </message>
    <message>
        <source>Runs one complete automatic measuring run and prints the measurement as JSON.
With --simulate the simulated instrument and a virtual operator measure the patient profile in virtual time; without it the connected instrument is used and the operator is guided by text.</source>
        <translation>執行一次完整的自動量測，並以 JSON 輸出量測結果。
使用 --simulate 時，由模擬儀器與虛擬操作者在虛擬時間中量測病患設定檔；不使用時則用已連接的儀器，並以文字引導操作者。</translation>
    </message>
    <message>
        <source>Measure with the simulated instrument.</source>
        <translation>以模擬儀器量測。</translation>
    </message>
    <message>
        <source>Patient profile (JSON) of the simulated instrument.</source>
        <translation>模擬儀器的病患設定檔（JSON）。</translation>
    </message>
    <message>
        <source>Measuring channel 0 CPDM, 1 Channel 1, 2 Channel 2, 3 or 4 (default: the settings).</source>
        <translation>量測通道 0 CPDM、1 通道 1、2 通道 2、3 或 4（預設：依設定）。</translation>
    </message>
    <message>
        <source>Measure at high potential (this confirms it).</source>
        <translation>以高電位量測（即表示確認）。</translation>
    </message>
    <message>
        <source>measure takes no further words</source>
        <translation>measure 不接受其他字詞</translation>
    </message>
    <message>
        <source>--simulate needs --profile FILE</source>
        <translation>--simulate 需要 --profile FILE</translation>
    </message>
    <message>
        <source>--profile is for the simulated instrument; add --simulate</source>
        <translation>--profile 僅用於模擬儀器；請加上 --simulate</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel (0 to 4).</source>
        <translation>「%1」不是通道（0 至 4）。</translation>
    </message>
    <message>
        <source>no point was completed within %1 s (virtual time); the simulated probe makes no steady contact at ME%2 with a sensitivity of %3 uA. Check the profile&apos;s currents and drift, and settings line 6.</source>
        <translation>%1 秒內（虛擬時間）未完成任何一點；在靈敏度 %3 uA 下，模擬探棒於 ME%2 無法形成穩定接觸。請檢查設定檔的電流與漂移，以及設定第 6 行。</translation>
    </message>
    <message>
        <source>the run ended before all 24 points were measured.</source>
        <translation>量測在 24 點全部完成前就結束了。</translation>
    </message>
    <message>
        <source>run one measuring run (simulated or with the instrument)</source>
        <translation>執行一次量測（模擬或使用儀器）</translation>
    </message>
    <message>
        <source>there is no measurement with MKEY %1 in the main database.</source>
        <translation>主資料庫中沒有 MKEY 為 %1 的量測。</translation>
    </message>
    <message>
        <source>measurement %1 is unfinished (ME%2 is %3); it has no report.</source>
        <translation>量測 %1 尚未完成（ME%2 為 %3）；沒有報告。</translation>
    </message>
    <message>
        <source>the patient of measurement %1 cannot be read: %2</source>
        <translation>無法讀取量測 %1 的病患：%2</translation>
    </message>
    <message>
        <source>Writes the printed analysis report of a measurement as a PDF (A4, 600 dpi).
The measurement is the stored one MKEY of the main database, with its patient, notes and the user protocols recommended for it, or the JSON that analyze reads, from FILE or standard input.
The report holds the sections that the 42-character options string ticks, as the Print tab of the analysis window stores it (default: the one stored in the settings of the program folder).</source>
        <translation>將一筆量測的列印分析報告寫成 PDF（A4、600 dpi）。
量測為主資料庫中已儲存的 MKEY（含其病患、備註及為其建議的自訂處方），或 analyze 所讀、來自 FILE 或標準輸入的 JSON。
報告包含 42 字元選項字串所勾選的章節，即分析視窗「列印」分頁所儲存的字串（預設：程式資料夾設定中儲存的字串）。</translation>
    </message>
    <message>
        <source>PDF file to write.</source>
        <translation>要寫入的 PDF 檔案。</translation>
    </message>
    <message>
        <source>The 42-character print options string.</source>
        <translation>42 字元的列印選項字串。</translation>
    </message>
    <message>
        <source>Report the stored measurement MKEY.</source>
        <translation>為已儲存的量測 MKEY 製作報告。</translation>
    </message>
    <message>
        <source>--out FILE.pdf is required</source>
        <translation>必須指定 --out FILE.pdf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a print options string: it needs 42 characters, &apos;0&apos; or &apos;1&apos; at positions 1 to 35 and 39 to 42, and the top margin in millimetres at 36 to 38, up to 102 (for example %2).</source>
        <translation>「%1」不是列印選項字串：須為 42 個字元，第 1 至 35 及 39 至 42 位為「0」或「1」，第 36 至 38 位為以公釐表示的上邊界，最大 102（例如 %2）。</translation>
    </message>
    <message>
        <source>write the printed analysis report of a measurement as a PDF</source>
        <translation>將一筆量測的列印分析報告寫成 PDF</translation>
    </message>
    <message>
        <source>Shows the 78 decoded settings, or changes one line and saves the file. A value may be negative (&quot;settings set 16 -5&quot;); one that starts with &quot;--&quot; comes after &quot;--&quot;.</source>
        <translation>顯示 78 項解讀後的設定，或修改其中一行並儲存檔案。數值可為負數（「settings set 16 -5」）；以「--」開頭的數值須放在「--」之後。</translation>
    </message>
    <message>
        <source>say show or set</source>
        <translation>請指定 show 或 set</translation>
    </message>
    <message>
        <source>show takes no further words</source>
        <translation>show 不接受其他字詞</translation>
    </message>
    <message>
        <source>there is no settings file %1; these are the values the program writes at its first start.</source>
        <translation>沒有設定檔 %1；以下為程式首次啟動時寫入的數值。</translation>
    </message>
    <message>
        <source>set takes a line number and a value</source>
        <translation>set 需要行號與數值</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a settings line (lines run from 1 to %2).</source>
        <translation>「%1」不是設定行（設定行為 1 至 %2）。</translation>
    </message>
    <message>
        <source>line 5 takes the print options string the Print tab stores: 42 characters, &apos;0&apos; or &apos;1&apos; at positions 1 to 35 and 39 to 42, and the top margin in millimetres at 36 to 38, up to 102 (for example %1).</source>
        <translation>第 5 行須為「列印」分頁所儲存的列印選項字串：42 個字元，第 1 至 35 及 39 至 42 位為「0」或「1」，第 36 至 38 位為以公釐表示的上邊界，最大 102（例如 %1）。</translation>
    </message>
    <message>
        <source>show or change the settings file</source>
        <translation>顯示或修改設定檔</translation>
    </message>
    <message>
        <source>The trend of one patient: each of his finished measurements (all 24 values above 0), oldest first, analysed with his gender and birth date and the compensation factors of the folder&apos;s settings, as analyze --stored analyses it.
With --csv (the default) it prints a header line and a line per measurement: mkey, measuredAt (ISO 8601 local time), energyAverage, integratedIndex, meridiansIndex and the five states. With --out it draws the trend chart into a PNG (of --size pixels) or prints the one-page trend report into a PDF.
The patient number matches exactly as it is stored.</source>
        <translation>一位病患的趨勢：其每筆已完成的量測（24 個數值皆大於 0），由舊到新，依其性別、出生日期與資料夾設定中的補償係數分析，與 analyze --stored 的分析方式相同。
使用 --csv（預設）時輸出一行標題與每筆量測一行：mkey、measuredAt（ISO 8601 本地時間）、energyAverage、integratedIndex、meridiansIndex 與五種狀態。使用 --out 時，將趨勢圖繪製成 PNG（大小為 --size 像素），或將一頁的趨勢報告列印成 PDF。
病患編號須與儲存的完全相同。</translation>
    </message>
    <message>
        <source>The patient number (CustNo).</source>
        <translation>病患編號（CustNo）。</translation>
    </message>
    <message>
        <source>Print the trend as CSV (the default).</source>
        <translation>以 CSV 輸出趨勢（預設）。</translation>
    </message>
    <message>
        <source>PNG or PDF file to write.</source>
        <translation>要寫入的 PNG 或 PDF 檔案。</translation>
    </message>
    <message>
        <source>Picture size in pixels (default 965x554).</source>
        <translation>圖片大小，單位為像素（預設 965x554）。</translation>
    </message>
    <message>
        <source>trend takes no file; name the patient with --patient NO</source>
        <translation>trend 不接受檔案；請以 --patient NO 指定病患</translation>
    </message>
    <message>
        <source>--patient NO is required</source>
        <translation>必須指定 --patient NO</translation>
    </message>
    <message>
        <source>--out takes a FILE.png or FILE.pdf, and goes without --csv</source>
        <translation>--out 接受 FILE.png 或 FILE.pdf，且不可與 --csv 並用</translation>
    </message>
    <message>
        <source>--size goes with --out FILE.png</source>
        <translation>--size 僅搭配 --out FILE.png 使用</translation>
    </message>
    <message>
        <source>the patient %1 cannot be read: %2</source>
        <translation>無法讀取病患 %1：%2</translation>
    </message>
    <message>
        <source>there is no patient &quot;%1&quot; in %2.</source>
        <translation>%2 中沒有病患「%1」。</translation>
    </message>
    <message>
        <source>Patient numbers match exactly: did you mean &quot;%1&quot;?</source>
        <translation>病患編號須完全相符：您是指「%1」嗎？</translation>
    </message>
    <message>
        <source>the measurements of patient %1 cannot be read: %2</source>
        <translation>無法讀取病患 %1 的量測：%2</translation>
    </message>
    <message>
        <source>a patient&apos;s finished measurements over time, as CSV, a chart or a report</source>
        <translation>病患已完成量測隨時間的變化，以 CSV、圖表或報告呈現</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>資料夾</translation>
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
</TS>

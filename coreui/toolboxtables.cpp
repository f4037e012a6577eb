// Subject toolbox of the hosted shell: tabs, groups and item rows, each written
// once. A group points into its item table and a tab into its group table.
// Icons are resource paths; an image that is not compiled in shows no icon.

#include "toolboxtables.h"

// An item runs the editor form slot named by its handler with its id; idText
// is the decimal id and the key of its text.
#define TB_IMG(name) QStringLiteral(":/CoreUIRes/images/" name)
#define TB_ROW(id, img, handler, key) \
    { id, 3, QStringLiteral(#id), TB_IMG(img), QString(), 2, QStringLiteral(handler), key }
#define TB_ITEM(id, img) TB_ROW(id, img, "OnDrawObject", 0)
#define TB_KEY(id, img, key) TB_ROW(id, img, "OnDrawObject", key)
#define TB_SYM(id, img) TB_ROW(id, img, "InsertMathSymbol", 0)
#define TB_CALL(id, img, handler) TB_ROW(id, img, handler, 0)

namespace {

// ---- Formula groups (shared by the format tab) ----

// group 46, 括号
const ToolBoxItemStruct s_items46[30] = {
    TB_KEY(1202, "ToolBoxFormulaBlanketYuan.png", 0x04000039), // Ctrl+9
    TB_KEY(1203, "ToolBoxFormulaBlanketFang.png", 0x0400005B), // Ctrl+[
    TB_KEY(1204, "ToolBoxFormulaBlanketHua.png", 0x0600005B), // Ctrl+Shift+[
    TB_ITEM(1205, "ToolBoxFormulaBlanketZhe.png"),
    TB_KEY(1206, "ToolBoxFormulaBlanketShu.png", 0x04000031), // Ctrl+1
    TB_ITEM(1207, "ToolBoxFormulaBlanketShu2.png"),
    TB_ITEM(1208, "ToolBoxFormulaBlanketFangXia.png"),
    TB_ITEM(1209, "ToolBoxFormulaBlanketFangShang.png"),
    TB_ITEM(1213, "ToolBoxFormulaBlanketYuanLeft.png"),
    TB_ITEM(1214, "ToolBoxFormulaBlanketYuanRight.png"),
    TB_ITEM(1215, "ToolBoxFormulaBlanketFangLeft.png"),
    TB_ITEM(1216, "ToolBoxFormulaBlanketFangRight.png"),
    TB_ITEM(1217, "ToolBoxFormulaBlanketHuaLeft.png"),
    TB_ITEM(1218, "ToolBoxFormulaBlanketHuaRight.png"),
    TB_ITEM(1219, "ToolBoxFormulaBlanketZheLeft.png"),
    TB_ITEM(1220, "ToolBoxFormulaBlanketZheRight.png"),
    TB_ITEM(1221, "ToolBoxFormulaBlanketShuLeft.png"),
    TB_ITEM(1222, "ToolBoxFormulaBlanketShuRight.png"),
    TB_ITEM(1223, "ToolBoxFormulaBlanketShu2Left.png"),
    TB_ITEM(1224, "ToolBoxFormulaBlanketShu2Right.png"),
    TB_ITEM(1225, "ToolBoxFormulaBlanketShuZhe.png"),
    TB_ITEM(1226, "ToolBoxFormulaBlanketZheShu.png"),
    TB_ITEM(1229, "ToolBoxFormulaBlanketZheShuZhe.png"),
    TB_ITEM(1227, "ToolBoxFormulaBlanketFangLeft2.png"),
    TB_ITEM(1228, "ToolBoxFormulaBlanketFangRight2.png"),
    TB_ITEM(1210, "ToolBoxFormulaBlanketFangFan.png"),
    TB_ITEM(1211, "ToolBoxFormulaBlanketFangYuan.png"),
    TB_ITEM(1212, "ToolBoxFormulaBlanketYuanFang.png"),
    TB_ITEM(1098, "ToolBoxFormulaBlanketShangHuaKuoHao.png"),
    TB_ITEM(1099, "ToolBoxFormulaBlanketXiaHuaKuoHao.png"),
};

// group 47, 分式/根式/方框
const ToolBoxItemStruct s_items47[12] = {
    TB_KEY(1001, "ToolBoxFormulaFenshi.png", 0x0400002D), // Ctrl+-
    TB_ITEM(1002, "ToolBoxFormulaFenshiSmall.png"),
    TB_ITEM(1003, "ToolBoxFormulaFenshiXie.png"),
    TB_ITEM(1004, "ToolBoxFormulaFenshiXieSmall.png"),
    TB_ITEM(1005, "ToolBoxFormulaFenshiXie2.png"),
    TB_KEY(1101, "ToolBoxFormulaGenshi2.png", 0x04000052), // Ctrl+R
    TB_ITEM(1100, "ToolBoxFormulaGenshi.png"),
    TB_ITEM(1250, "ToolBoxFormulaFormulaFrame.png"),
    TB_ITEM(1251, "ToolBoxFormulaFormulaFrameLt.png"),
    TB_ITEM(1252, "ToolBoxFormulaFormulaFrameRt.png"),
    TB_ITEM(1253, "ToolBoxFormulaFormulaFrameLb.png"),
    TB_ITEM(1254, "ToolBoxFormulaFormulaFrameRb.png"),
};

// group 48, 通用算术式
const ToolBoxItemStruct s_items48[12] = {
    TB_ITEM(1801, "ToolBoxFormulaArithmeticAdditionTwonumber.png"),
    TB_ITEM(1802, "ToolBoxFormulaArithmeticAdditionTrinumber.png"),
    TB_ITEM(1803, "ToolBoxFormulaArithmeticSubtrationTwonumber.png"),
    TB_ITEM(1804, "ToolBoxFormulaArithmeticMultiplicationOnedigit.png"),
    TB_ITEM(1805, "ToolBoxFormulaArithmeticMultiplicationTwodigit.png"),
    TB_ITEM(1806, "ToolBoxFormulaArithmeticMultiplicationTridigit.png"),
    TB_ITEM(1807, "ToolBoxFormulaArithmeticDivision.png"),
    TB_ITEM(1261, "ToolBoxFormulaArithmeticChushi1.png"),
    TB_ITEM(1262, "ToolBoxFormulaArithmeticChushi2.png"),
    TB_ITEM(1808, "ToolBoxFormulaArithmeticBriefDivision.png"),
    TB_ITEM(1800, "ToolBoxFormulaArithmeticGeneralTwonumber.png"),
    TB_ITEM(1909, "ToolBoxFormulaArithmeticGeneralTwonumberNoresult.png"),
};

// group 49, 映射框
const ToolBoxItemStruct s_items49[6] = {
    TB_ITEM(1900, "ToolBoxFormulaMapFrameOne.png"),
    TB_ITEM(1901, "ToolBoxFormulaMapFrameTwo.png"),
    TB_ITEM(1902, "ToolBoxFormulaMapFrameTwoHead.png"),
    TB_ITEM(1903, "ToolBoxFormulaMapFrameThree.png"),
    TB_ITEM(1904, "ToolBoxFormulaMapFrameThreeeHead.png"),
    TB_ITEM(1910, "ToolBoxFormulaMapFrameMapframeVertrect.png"),
};

// group 410, 上下标
const ToolBoxItemStruct s_items410[15] = {
    TB_KEY(1314, "ToolBoxFormulaLabel0Rightup.png", 0x04000055), // Ctrl+U
    TB_KEY(1315, "ToolBoxFormulaLabel0Rightdn.png", 0x04000044), // Ctrl+D
    TB_KEY(1316, "ToolBoxFormulaLabel0Rightupdn.png", 0x0400004B), // Ctrl+K
    TB_ITEM(1311, "ToolBoxFormulaLabel0Leftup.png"),
    TB_ITEM(1312, "ToolBoxFormulaLabel0Leftdn.png"),
    TB_ITEM(1313, "ToolBoxFormulaLabel0Leftupdn.png"),
    TB_ITEM(1307, "ToolBoxFormulaLabelRightup.png"),
    TB_ITEM(1308, "ToolBoxFormulaLabelRightdn.png"),
    TB_ITEM(1309, "ToolBoxFormulaLabelRightupdn.png"),
    TB_ITEM(1301, "ToolBoxFormulaLabelUp.png"),
    TB_ITEM(1302, "ToolBoxFormulaLabelDn.png"),
    TB_ITEM(1303, "ToolBoxFormulaLabelUpdn.png"),
    TB_ITEM(1304, "ToolBoxFormulaLabelLeftup.png"),
    TB_ITEM(1305, "ToolBoxFormulaLabelLeftdn.png"),
    TB_ITEM(1306, "ToolBoxFormulaLabelLeftupdn.png"),
};

// group 411, 顶线和底线
const ToolBoxItemStruct s_items411[11] = {
    TB_KEY(1610, "ToolBoxFormulaLineArc.png", 0x04000036), // Ctrl+6
    TB_ITEM(1601, "ToolBoxFormulaLineTop.png"),
    TB_ITEM(1602, "ToolBoxFormulaLineTop2.png"),
    TB_ITEM(1603, "ToolBoxFormulaLineBottom.png"),
    TB_ITEM(1604, "ToolBoxFormulaLineBottom2.png"),
    TB_ITEM(1622, "ToolBoxFormulaLineTopArrowR.png"),
    TB_ITEM(1621, "ToolBoxFormulaLineTopArrowL.png"),
    TB_ITEM(1623, "ToolBoxFormulaLineTopArrowLr.png"),
    TB_ITEM(1632, "ToolBoxFormulaLineBottomArrowR.png"),
    TB_ITEM(1631, "ToolBoxFormulaLineBottomArrowL.png"),
    TB_ITEM(1633, "ToolBoxFormulaLineBottomArrowLr.png"),
};

// group 412, 标签箭头
const ToolBoxItemStruct s_items412[12] = {
    TB_ITEM(1081, "ToolBoxFormulaArrowRUp.png"),
    TB_ITEM(1084, "ToolBoxFormulaArrowLUp.png"),
    TB_ITEM(1087, "ToolBoxFormulaArrowLrUp.png"),
    TB_ITEM(1082, "ToolBoxFormulaArrowRDn.png"),
    TB_ITEM(1085, "ToolBoxFormulaArrowLDn.png"),
    TB_ITEM(1088, "ToolBoxFormulaArrowLrDn.png"),
    TB_ITEM(1083, "ToolBoxFormulaArrowRUpdn.png"),
    TB_ITEM(1086, "ToolBoxFormulaArrowLUpdn.png"),
    TB_ITEM(1089, "ToolBoxFormulaArrowLrUpdn.png"),
    TB_ITEM(1090, "ToolBoxFormulaArrowUpdn.png"),
    TB_ITEM(1091, "ToolBoxFormulaArrowLrUpdn1.png"),
    TB_ITEM(1092, "ToolBoxFormulaArrowLrUpdn2.png"),
};

// group 413, 求和符
const ToolBoxItemStruct s_items413[5] = {
    TB_ITEM(1400, "ToolBoxFormulaSigma.png"),
    TB_ITEM(1401, "ToolBoxFormulaSigmaDn.png"),
    TB_ITEM(1403, "ToolBoxFormulaSigmaUpdn.png"),
    TB_ITEM(1402, "ToolBoxFormulaSigmaDn1.png"),
    TB_ITEM(1404, "ToolBoxFormulaSigmaUpdn1.png"),
};

// group 414, 积分
const ToolBoxItemStruct s_items414[20] = {
    TB_ITEM(1500, "ToolBoxFormulaJifen.png"),
    TB_ITEM(1503, "ToolBoxFormulaJifenUpdn.png"),
    TB_ITEM(1504, "ToolBoxFormulaJifenUpdn1.png"),
    TB_ITEM(1501, "ToolBoxFormulaJifenDn.png"),
    TB_ITEM(1502, "ToolBoxFormulaJifenDn1.png"),
    TB_ITEM(1510, "ToolBoxFormulaJifen2.png"),
    TB_ITEM(1511, "ToolBoxFormulaJifen2_Dn.png"),
    TB_ITEM(1512, "ToolBoxFormulaJifen2_Dn1.png"),
    TB_ITEM(1520, "ToolBoxFormulaJifen3.png"),
    TB_ITEM(1521, "ToolBoxFormulaJifen3_Dn.png"),
    TB_ITEM(1522, "ToolBoxFormulaJifen3_Dn1.png"),
    TB_ITEM(1550, "ToolBoxFormulaJifenO.png"),
    TB_ITEM(1551, "ToolBoxFormulaJifenODn.png"),
    TB_ITEM(1552, "ToolBoxFormulaJifenODn1.png"),
    TB_ITEM(1560, "ToolBoxFormulaJifenO2.png"),
    TB_ITEM(1561, "ToolBoxFormulaJifenO2Dn.png"),
    TB_ITEM(1562, "ToolBoxFormulaJifenO2Dn1.png"),
    TB_ITEM(1570, "ToolBoxFormulaJifenO3.png"),
    TB_ITEM(1571, "ToolBoxFormulaJifenO3Dn.png"),
    TB_ITEM(1572, "ToolBoxFormulaJifenO3Dn1.png"),
};

// group 415, 乘积和集合论
const ToolBoxItemStruct s_items415[20] = {
    TB_ITEM(1410, "ToolBoxFormulaChengjiChengji.png"),
    TB_ITEM(1411, "ToolBoxFormulaChengjiChengjiDn.png"),
    TB_ITEM(1413, "ToolBoxFormulaChengjiChengjiUpdn.png"),
    TB_ITEM(1412, "ToolBoxFormulaChengjiChengjiDn1.png"),
    TB_ITEM(1414, "ToolBoxFormulaChengjiChengjiUpdn1.png"),
    TB_ITEM(1420, "ToolBoxFormulaChengjiHunheji.png"),
    TB_ITEM(1421, "ToolBoxFormulaChengjiHunhejiUn.png"),
    TB_ITEM(1423, "ToolBoxFormulaChengjiHunhejiUpdn.png"),
    TB_ITEM(1422, "ToolBoxFormulaChengjiHunhejiDn1.png"),
    TB_ITEM(1424, "ToolBoxFormulaChengjiHunhejiUpdn1.png"),
    TB_ITEM(1430, "ToolBoxFormulaChengjiJiaoji.png"),
    TB_ITEM(1431, "ToolBoxFormulaChengjiJiaojiDn.png"),
    TB_ITEM(1433, "ToolBoxFormulaChengjiJiaojiUpdn.png"),
    TB_ITEM(1432, "ToolBoxFormulaChengjiJiaojiDn1.png"),
    TB_ITEM(1434, "ToolBoxFormulaChengjiJiaojiUpdn1.png"),
    TB_ITEM(1440, "ToolBoxFormulaChengjiBingji.png"),
    TB_ITEM(1441, "ToolBoxFormulaChengjiBingjiDn.png"),
    TB_ITEM(1443, "ToolBoxFormulaChengjiBingjiUpdn.png"),
    TB_ITEM(1442, "ToolBoxFormulaChengjiBingjiDn1.png"),
    TB_ITEM(1444, "ToolBoxFormulaChengjiBingjiUpdn1.png"),
};

// group 416, 矩阵
const ToolBoxItemStruct s_items416[12] = {
    TB_ITEM(1701, "ToolBoxFormulaJuzhenX2y1.png"),
    TB_ITEM(1702, "ToolBoxFormulaJuzhenX1y2.png"),
    TB_KEY(1703, "ToolBoxFormulaJuzhenX2y2.png", 0x04000033), // Ctrl+3
    TB_ITEM(1704, "ToolBoxFormulaJuzhenX3y1.png"),
    TB_ITEM(1705, "ToolBoxFormulaJuzhenX1y3.png"),
    TB_ITEM(1706, "ToolBoxFormulaJuzhenX3y3.png"),
    TB_ITEM(1707, "ToolBoxFormulaJuzhenX4y1.png"),
    TB_ITEM(1708, "ToolBoxFormulaJuzhenX1y4.png"),
    TB_ITEM(1709, "ToolBoxFormulaJuzhenX4y4.png"),
    TB_ITEM(1710, "ToolBoxFormulaJuzhenXny1.png"),
    TB_ITEM(1711, "ToolBoxFormulaJuzhenX1yn.png"),
    TB_ITEM(1712, "ToolBoxFormulaJuzhenXnyn.png"),
};

// ---- Symbol groups ----

// group 517, 关系符号
const ToolBoxItemStruct s_items517[23] = {
    TB_SYM(37001, "ToolBoxSynbolRelation01.png"),
    TB_SYM(37002, "ToolBoxSynbolRelation02.png"),
    TB_SYM(37003, "ToolBoxSynbolRelation03.png"),
    TB_SYM(37004, "ToolBoxSynbolRelation04.png"),
    TB_SYM(37005, "ToolBoxSynbolRelation05.png"),
    TB_SYM(37006, "ToolBoxSynbolRelation06.png"),
    TB_SYM(37007, "ToolBoxSynbolRelation07.png"),
    TB_SYM(37008, "ToolBoxSynbolRelation08.png"),
    TB_SYM(37009, "ToolBoxSynbolRelation09.png"),
    TB_SYM(37010, "ToolBoxSynbolRelation10.png"),
    TB_SYM(37011, "ToolBoxSynbolRelation11.png"),
    TB_SYM(37012, "ToolBoxSynbolRelation12.png"),
    TB_SYM(37013, "ToolBoxSynbolRelation13.png"),
    TB_SYM(37014, "ToolBoxSynbolRelation14.png"),
    TB_SYM(37015, "ToolBoxSynbolRelation15.png"),
    TB_SYM(37016, "ToolBoxSynbolRelation16.png"),
    TB_SYM(37017, "ToolBoxSynbolRelation17.png"),
    TB_SYM(37018, "ToolBoxSynbolRelation18.png"),
    TB_SYM(37019, "ToolBoxSynbolRelation19.png"),
    TB_SYM(37020, "ToolBoxSynbolRelation20.png"),
    TB_SYM(37021, "ToolBoxSynbolRelation21.png"),
    TB_SYM(37022, "ToolBoxSynbolRelation22.png"),
    TB_SYM(37023, "ToolBoxSynbolRelation23.png"),
};

// group 518, 运算符号
const ToolBoxItemStruct s_items518[23] = {
    TB_SYM(37201, "ToolBoxSymbolOperation01.png"),
    TB_SYM(37202, "ToolBoxSymbolOperation02.png"),
    TB_SYM(37203, "ToolBoxSymbolOperation03.png"),
    TB_SYM(37204, "ToolBoxSymbolOperation04.png"),
    TB_SYM(37205, "ToolBoxSymbolOperation05.png"),
    TB_SYM(37206, "ToolBoxSymbolOperation06.png"),
    TB_SYM(37207, "ToolBoxSymbolOperation07.png"),
    TB_SYM(37208, "ToolBoxSymbolOperation08.png"),
    TB_SYM(37209, "ToolBoxSymbolOperation09.png"),
    TB_SYM(37210, "ToolBoxSymbolOperation10.png"),
    TB_SYM(37211, "ToolBoxSymbolOperation11.png"),
    TB_SYM(37212, "ToolBoxSymbolOperation12.png"),
    TB_SYM(37213, "ToolBoxSymbolOperation13.png"),
    TB_SYM(37214, "ToolBoxSymbolOperation14.png"),
    TB_SYM(37215, "ToolBoxSymbolOperation15.png"),
    TB_SYM(37216, "ToolBoxSymbolOperation16.png"),
    TB_SYM(37217, "ToolBoxSymbolOperation17.png"),
    TB_SYM(37218, "ToolBoxSymbolOperation18.png"),
    TB_SYM(37101, "ToolBoxSymbolOperationSymbolOmit01.png"),
    TB_SYM(37102, "ToolBoxSymbolOperationSymbolOmit02.png"),
    TB_SYM(37103, "ToolBoxSymbolOperationSymbolOmit03.png"),
    TB_SYM(37104, "ToolBoxSymbolOperationSymbolOmit04.png"),
    TB_SYM(37105, "ToolBoxSymbolOperationSymbolOmit05.png"),
};

// group 519, 箭头符号
const ToolBoxItemStruct s_items519[26] = {
    TB_SYM(37301, "ToolBoxSymbolArrow01.png"),
    TB_SYM(37302, "ToolBoxSymbolArrow02.png"),
    TB_SYM(37303, "ToolBoxSymbolArrow03.png"),
    TB_SYM(37304, "ToolBoxSymbolArrow04.png"),
    TB_SYM(37305, "ToolBoxSymbolArrow05.png"),
    TB_SYM(37306, "ToolBoxSymbolArrow06.png"),
    TB_SYM(37307, "ToolBoxSymbolArrow07.png"),
    TB_SYM(37308, "ToolBoxSymbolArrow08.png"),
    TB_SYM(37309, "ToolBoxSymbolArrow09.png"),
    TB_SYM(37310, "ToolBoxSymbolArrow10.png"),
    TB_SYM(37311, "ToolBoxSymbolArrow11.png"),
    TB_SYM(37312, "ToolBoxSymbolArrow12.png"),
    TB_SYM(37313, "ToolBoxSymbolArrow13.png"),
    TB_SYM(37314, "ToolBoxSymbolArrow14.png"),
    TB_SYM(37315, "ToolBoxSymbolArrow15.png"),
    TB_SYM(37316, "ToolBoxSymbolArrow16.png"),
    TB_SYM(37317, "ToolBoxSymbolArrow17.png"),
    TB_SYM(37318, "ToolBoxSymbolArrow18.png"),
    TB_SYM(37319, "ToolBoxSymbolArrow19.png"),
    TB_SYM(37320, "ToolBoxSymbolArrow20.png"),
    TB_SYM(37321, "ToolBoxSymbolArrow21.png"),
    TB_SYM(37322, "ToolBoxSymbolArrow22.png"),
    TB_SYM(37323, "ToolBoxSymbolArrow23.png"),
    TB_SYM(37324, "ToolBoxSymbolArrow24.png"),
    TB_SYM(37325, "ToolBoxSymbolArrow25.png"),
    TB_SYM(37326, "ToolBoxSymbolArrow26.png"),
};

// group 520, 逻辑和集合符号
const ToolBoxItemStruct s_items520[22] = {
    TB_SYM(37401, "ToolBoxSymbolLogic01.png"),
    TB_SYM(37402, "ToolBoxSymbolLogic02.png"),
    TB_SYM(37403, "ToolBoxSymbolLogic03.png"),
    TB_SYM(37404, "ToolBoxSymbolLogic04.png"),
    TB_SYM(37405, "ToolBoxSymbolLogic05.png"),
    TB_SYM(37406, "ToolBoxSymbolLogic06.png"),
    TB_SYM(37407, "ToolBoxSymbolLogic07.png"),
    TB_SYM(37408, "ToolBoxSymbolLogic08.png"),
    TB_SYM(37501, "ToolBoxSymbolLogicSymbolSet01.png"),
    TB_SYM(37502, "ToolBoxSymbolLogicSymbolSet02.png"),
    TB_SYM(37503, "ToolBoxSymbolLogicSymbolSet03.png"),
    TB_SYM(37504, "ToolBoxSymbolLogicSymbolSet04.png"),
    TB_SYM(37505, "ToolBoxSymbolLogicSymbolSet05.png"),
    TB_SYM(37506, "ToolBoxSymbolLogicSymbolSet06.png"),
    TB_SYM(37507, "ToolBoxSymbolLogicSymbolSet07.png"),
    TB_SYM(37508, "ToolBoxSymbolLogicSymbolSet08.png"),
    TB_SYM(37509, "ToolBoxSymbolLogicSymbolSet09.png"),
    TB_SYM(37510, "ToolBoxSymbolLogicSymbolSet10.png"),
    TB_SYM(37511, "ToolBoxSymbolLogicSymbolSet11.png"),
    TB_SYM(37512, "ToolBoxSymbolLogicSymbolSet12.png"),
    TB_SYM(37513, "ToolBoxSymbolLogicSymbolSet13.png"),
    TB_SYM(37514, "ToolBoxSymbolLogicSymbolSet14.png"),
};

// group 521, 其他符号
const ToolBoxItemStruct s_items521[43] = {
    TB_SYM(37601, "ToolBoxSymbolOther01.png"),
    TB_SYM(37602, "ToolBoxSymbolOther02.png"),
    TB_SYM(37603, "ToolBoxSymbolOther03.png"),
    TB_SYM(37604, "ToolBoxSymbolOther04.png"),
    TB_SYM(37605, "ToolBoxSymbolOther05.png"),
    TB_SYM(37606, "ToolBoxSymbolOther06.png"),
    TB_SYM(37607, "ToolBoxSymbolOther07.png"),
    TB_SYM(37608, "ToolBoxSymbolOther08.png"),
    TB_SYM(37609, "ToolBoxSymbolOther09.png"),
    TB_SYM(37610, "ToolBoxSymbolOther10.png"),
    TB_SYM(37611, "ToolBoxSymbolOther11.png"),
    TB_SYM(37612, "ToolBoxSymbolOther12.png"),
    TB_SYM(37613, "ToolBoxSymbolOther13.png"),
    TB_SYM(37614, "ToolBoxSymbolOther14.png"),
    TB_SYM(37615, "ToolBoxSymbolOther15.png"),
    TB_SYM(37616, "ToolBoxSymbolOther16.png"),
    TB_SYM(37617, "ToolBoxSymbolOther17.png"),
    TB_SYM(37618, "ToolBoxSymbolOther18.png"),
    TB_SYM(37619, "ToolBoxSymbolOther19.png"),
    TB_SYM(37620, "ToolBoxSymbolOther20.png"),
    TB_SYM(37621, "ToolBoxSymbolOther21.png"),
    TB_SYM(37622, "ToolBoxSymbolOther22.png"),
    TB_SYM(37623, "ToolBoxSymbolOther23.png"),
    TB_SYM(37624, "ToolBoxSymbolOther24.png"),
    TB_SYM(37625, "ToolBoxSymbolOther25.png"),
    TB_SYM(37626, "ToolBoxSymbolOther26.png"),
    TB_SYM(37627, "ToolBoxSymbolOther27.png"),
    TB_SYM(37628, "ToolBoxSymbolOther28.png"),
    TB_SYM(37629, "ToolBoxSymbolOther29.png"),
    TB_SYM(37630, "ToolBoxSymbolOther30.png"),
    TB_SYM(37631, "ToolBoxSymbolOther31.png"),
    TB_SYM(37632, "ToolBoxSymbolOther32.png"),
    TB_SYM(37633, "ToolBoxSymbolOther33.png"),
    TB_SYM(37634, "ToolBoxSymbolOther34.png"),
    TB_SYM(37635, "ToolBoxSymbolOther35.png"),
    TB_SYM(37636, "ToolBoxSymbolOther36.png"),
    TB_SYM(37637, "ToolBoxSymbolOther37.png"),
    TB_SYM(37638, "ToolBoxSymbolOther38.png"),
    TB_SYM(37639, "ToolBoxSymbolOther39.png"),
    TB_SYM(37640, "ToolBoxSymbolOther40.png"),
    TB_SYM(37641, "ToolBoxSymbolOther41.png"),
    TB_SYM(37642, "ToolBoxSymbolOther42.png"),
    TB_SYM(37643, "ToolBoxSymbolOther43.png"),
};

// group 522, 希腊字母
const ToolBoxItemStruct s_items522[52] = {
    TB_SYM(37701, "ToolBoxSymbolGreekLowergreek01.png"),
    TB_SYM(37702, "ToolBoxSymbolGreekLowergreek02.png"),
    TB_SYM(37703, "ToolBoxSymbolGreekLowergreek03.png"),
    TB_SYM(37704, "ToolBoxSymbolGreekLowergreek04.png"),
    TB_SYM(37705, "ToolBoxSymbolGreekLowergreek05.png"),
    TB_SYM(37706, "ToolBoxSymbolGreekLowergreek06.png"),
    TB_SYM(37707, "ToolBoxSymbolGreekLowergreek07.png"),
    TB_SYM(37708, "ToolBoxSymbolGreekLowergreek08.png"),
    TB_SYM(37709, "ToolBoxSymbolGreekLowergreek09.png"),
    TB_SYM(37710, "ToolBoxSymbolGreekLowergreek10.png"),
    TB_SYM(37711, "ToolBoxSymbolGreekLowergreek11.png"),
    TB_SYM(37712, "ToolBoxSymbolGreekLowergreek12.png"),
    TB_SYM(37713, "ToolBoxSymbolGreekLowergreek13.png"),
    TB_SYM(37714, "ToolBoxSymbolGreekLowergreek14.png"),
    TB_SYM(37715, "ToolBoxSymbolGreekLowergreek15.png"),
    TB_SYM(37716, "ToolBoxSymbolGreekLowergreek16.png"),
    TB_SYM(37717, "ToolBoxSymbolGreekLowergreek17.png"),
    TB_SYM(37718, "ToolBoxSymbolGreekLowergreek18.png"),
    TB_SYM(37719, "ToolBoxSymbolGreekLowergreek19.png"),
    TB_SYM(37720, "ToolBoxSymbolGreekLowergreek20.png"),
    TB_SYM(37721, "ToolBoxSymbolGreekLowergreek21.png"),
    TB_SYM(37722, "ToolBoxSymbolGreekLowergreek22.png"),
    TB_SYM(37723, "ToolBoxSymbolGreekLowergreek23.png"),
    TB_SYM(37724, "ToolBoxSymbolGreekLowergreek24.png"),
    TB_SYM(37725, "ToolBoxSymbolGreekLowergreek25.png"),
    TB_SYM(37726, "ToolBoxSymbolGreekLowergreek26.png"),
    TB_SYM(37801, "ToolBoxSymbolGreekCapitalgreek01.png"),
    TB_SYM(37802, "ToolBoxSymbolGreekCapitalgreek02.png"),
    TB_SYM(37803, "ToolBoxSymbolGreekCapitalgreek03.png"),
    TB_SYM(37804, "ToolBoxSymbolGreekCapitalgreek04.png"),
    TB_SYM(37805, "ToolBoxSymbolGreekCapitalgreek05.png"),
    TB_SYM(37806, "ToolBoxSymbolGreekCapitalgreek06.png"),
    TB_SYM(37807, "ToolBoxSymbolGreekCapitalgreek07.png"),
    TB_SYM(37808, "ToolBoxSymbolGreekCapitalgreek08.png"),
    TB_SYM(37809, "ToolBoxSymbolGreekCapitalgreek09.png"),
    TB_SYM(37810, "ToolBoxSymbolGreekCapitalgreek10.png"),
    TB_SYM(37811, "ToolBoxSymbolGreekCapitalgreek11.png"),
    TB_SYM(37812, "ToolBoxSymbolGreekCapitalgreek12.png"),
    TB_SYM(37813, "ToolBoxSymbolGreekCapitalgreek13.png"),
    TB_SYM(37814, "ToolBoxSymbolGreekCapitalgreek14.png"),
    TB_SYM(37815, "ToolBoxSymbolGreekCapitalgreek15.png"),
    TB_SYM(37816, "ToolBoxSymbolGreekCapitalgreek16.png"),
    TB_SYM(37817, "ToolBoxSymbolGreekCapitalgreek17.png"),
    TB_SYM(37818, "ToolBoxSymbolGreekCapitalgreek18.png"),
    TB_SYM(37819, "ToolBoxSymbolGreekCapitalgreek19.png"),
    TB_SYM(37820, "ToolBoxSymbolGreekCapitalgreek20.png"),
    TB_SYM(37821, "ToolBoxSymbolGreekCapitalgreek21.png"),
    TB_SYM(37822, "ToolBoxSymbolGreekCapitalgreek22.png"),
    TB_SYM(37823, "ToolBoxSymbolGreekCapitalgreek23.png"),
    TB_SYM(37824, "ToolBoxSymbolGreekCapitalgreek24.png"),
    TB_SYM(37825, "ToolBoxSymbolGreekCapitalgreek25.png"),
    TB_SYM(37826, "ToolBoxSymbolGreekCapitalgreek26.png"),
};

// ---- Mathematics groups ----

// group 10, 点和线
const ToolBoxItemStruct s_items10[31] = {
    TB_KEY(130, "ToolBoxGeometryPointLineLine.png", 0x04000048), // Ctrl+H
    TB_ITEM(133, "ToolBoxGeometryPointLineLineArrow.png"),
    TB_ITEM(132, "ToolBoxGeometryPointLineArrow.png"),
    TB_ITEM(134, "ToolBoxGeometryPointLineCoordianateAxis.png"),
    TB_ITEM(120, "ToolBoxGeometryPointLinePoint.png"),
    TB_ITEM(301, "ToolBoxGeometryPointLinePointRadial.png"),
    TB_ITEM(302, "ToolBoxGeometryPointLinePointCircle.png"),
    TB_ITEM(303, "ToolBoxGeometryPointLinePoint2Line.png"),
    TB_ITEM(304, "ToolBoxGeometryPointLinePoint2Ellipse.png"),
    TB_ITEM(305, "ToolBoxGeometryPointLinePointPointcircle.png"),
    TB_ITEM(412, "ToolBoxGeometryPointLinePoint3Arc.png"),
    TB_ITEM(308, "ToolBoxGeometryPointLineLinePoint.png"),
    TB_ITEM(309, "ToolBoxGeometryPointLineLineCenter.png"),
    TB_ITEM(310, "ToolBoxGeometryPointLineLineExtend.png"),
    TB_ITEM(341, "ToolBoxGeometryPointLineLineParallel.png"),
    TB_ITEM(312, "ToolBoxGeometryPointLinePointLineParallel.png"),
    TB_ITEM(340, "ToolBoxGeometryPointLineLineUpright.png"),
    TB_ITEM(342, "ToolBoxGeometryPointLineLineUprightDeuce.png"),
    TB_ITEM(311, "ToolBoxGeometryPointLinePointLineUpright.png"),
    TB_ITEM(314, "ToolBoxGeometryPointLineLine2Point.png"),
    TB_ITEM(315, "ToolBoxGeometryPointLineLine2Radian.png"),
    TB_ITEM(317, "ToolBoxGeometryPointLineLine2RadianUpright.png"),
    TB_ITEM(343, "ToolBoxGeometryPointLineLine2AngleBisector.png"),
    TB_ITEM(131, "ToolBoxGeometryPointLineAngleLabel.png"),
    TB_ITEM(313, "ToolBoxGeometryPointLineAngleRadian.png"),
    TB_ITEM(610, "ToolBoxGeometryPointLineSymmetryLinePoint.png"),
    TB_ITEM(611, "ToolBoxGeometryPointLineSymmetryLineLine.png"),
    TB_ITEM(330, "ToolBoxGeometryPointLineLineExtendLine.png"),
    TB_ITEM(332, "ToolBoxGeometryPointLineLine2Extend.png"),
    TB_ITEM(336, "ToolBoxGeometryPointLineLineLineBreak.png"),
    TB_ITEM(333, "ToolBoxGeometryPointLineLine2Cut.png"),
};

// group 11, 曲线
const ToolBoxItemStruct s_items11[11] = {
    TB_ITEM(151, "ToolBoxGeometryBasicArc.png"),
    TB_ITEM(181, "ToolBoxGeometryBasicEllipseArc.png"),
    TB_ITEM(180, "ToolBoxGeometryBasicSector.png"),
    TB_ITEM(152, "ToolBoxGeometryBasicParaBola.png"),
    TB_ITEM(153, "ToolBoxGeometryBasicParaBolaHhalf.png"),
    TB_ITEM(154, "ToolBoxGeometryBasicParaBolaVhalf.png"),
    TB_ITEM(155, "ToolBoxGeometryBasicSin.png"),
    TB_ITEM(150, "ToolBoxGeometryBasicBzier.png"),
    TB_ITEM(161, "ToolBoxGeometryBasicCurve.png"),
    TB_ITEM(331, "ToolBoxGeometryLineExtendArc.png"),
    TB_ITEM(334, "ToolBoxGeometryLineRoundJoin.png"),
};

// group 12, 三角形
const ToolBoxItemStruct s_items12[16] = {
    TB_ITEM(110, "ToolBoxGeometryBasicTriangle.png"),
    TB_ITEM(111, "ToolBoxGeometryBasicEquilateralTriangle.png"),
    TB_ITEM(112, "ToolBoxGeometryIsocelesTriangle.png"),
    TB_ITEM(113, "ToolBoxGeometryBasicRightAngledTriangle.png"),
    TB_ITEM(114, "ToolBoxGeometryBasicIsocelesRightAngledTriangle.png"),
    TB_ITEM(316, "ToolBoxGeometryPoint3Triangle.png"),
    TB_ITEM(401, "ToolBoxGeometryTriangleRadian.png"),
    TB_ITEM(402, "ToolBoxGeometryTriangleAngleBisector.png"),
    TB_ITEM(403, "ToolBoxGeometryTriangleMedian.png"),
    TB_ITEM(404, "ToolBoxGeometryTriangleHigh.png"),
    TB_ITEM(405, "ToolBoxGeometryTriangleMesoposition.png"),
    TB_ITEM(406, "ToolBoxGeometryTriangleArc.png"),
    TB_ITEM(407, "ToolBoxGeometryTriangleCircumCircle.png"),
    TB_ITEM(408, "ToolBoxGeometryTriangleInscribenCircle.png"),
    TB_ITEM(409, "ToolBoxGeometryTriangleCongRuence.png"),
    TB_ITEM(410, "ToolBoxGeometryTriangleSimlitude.png"),
};

// group 13, 圆
const ToolBoxItemStruct s_items13[15] = {
    TB_ITEM(121, "ToolBoxGeometryBasicCircle.png"),
    TB_ITEM(122, "ToolBoxGeometryBasicEllipse.png"),
    TB_ITEM(501, "ToolBoxGeometryCirclePoint.png"),
    TB_ITEM(502, "ToolBoxGeometryCircleRadius.png"),
    TB_ITEM(503, "ToolBoxGeometryCircleDiameter.png"),
    TB_ITEM(504, "ToolBoxGeometryCircleHypothenuse.png"),
    TB_ITEM(508, "ToolBoxGeometryCircleLinePoint.png"),
    TB_ITEM(509, "ToolBoxGeometryCircle2Point.png"),
    TB_ITEM(512, "ToolBoxGeometryCircleTangent.png"),
    TB_ITEM(513, "ToolBoxGeometryPointInTangent.png"),
    TB_ITEM(507, "ToolBoxGeometryPointTangent.png"),
    TB_ITEM(510, "ToolBoxGeometryCircle2OuterTangent.png"),
    TB_ITEM(511, "ToolBoxGeometryCircle2InnerTrangent.png"),
    TB_ITEM(505, "ToolBoxGeometryCircleExcircle.png"),
    TB_ITEM(506, "ToolBoxGeometryCircleInscribedCircle.png"),
};

// group 14, 多边形
const ToolBoxItemStruct s_items14[28] = {
    TB_ITEM(100, "ToolBoxGeometryBasicRectangle.png"),
    TB_ITEM(101, "ToolBoxGeometryBasicSquare.png"),
    TB_ITEM(115, "ToolBoxGeometryBasicBiasrectangle.png"),
    TB_ITEM(102, "ToolBoxGeometryBasicParallelogram.png"),
    TB_ITEM(116, "ToolBoxGeometryBasicBiasparallelogram.png"),
    TB_ITEM(103, "ToolBoxGeometryBasicRhomb.png"),
    TB_ITEM(104, "ToolBoxGeometryBasicLaddretype.png"),
    TB_ITEM(105, "ToolBoxGeometryBasicIsocelesLaddertype.png"),
    TB_ITEM(106, "ToolBoxGeometryBasicRightAngledLadderType.png"),
    TB_ITEM(107, "ToolBoxGeometryBasicRightAngleLaddertype.png"),
    TB_ITEM(140, "ToolBoxGeometryBasicEquilateralPolygon.png"),
    TB_ITEM(141, "ToolBoxGeometryBasicPolygon.png"),
    TB_ITEM(601, "ToolBoxGeometryPolygonCircumCircle.png"),
    TB_ITEM(602, "ToolBoxGeometryPolygonInscribledcircle.png"),
    TB_ITEM(605, "ToolBoxGeometryObjectCongruence.png"),
    TB_ITEM(606, "ToolBoxGeometryObjectSimilitude.png"),
    TB_ITEM(612, "ToolBoxGeometrySymmetryLinePolygon.png"),
    TB_ITEM(109, "ToolBoxGeometryBasicGridFixunit.png"),
    TB_ITEM(108, "ToolBoxGeometryBasicGridFixCount.png"),
    TB_ITEM(2805, "ToolBoxGeometryBasicRoundrect.png"),
    TB_ITEM(2806, "ToolBoxGeometryBasicAntiroundrect.png"),
    TB_ITEM(2804, "ToolBoxGeometryBasicCrossshape.png"),
    TB_ITEM(2803, "ToolBoxGeometryBasicUshape.png"),
    TB_ITEM(2801, "ToolBoxGeometryBasicTshape.png"),
    TB_ITEM(2802, "ToolBoxGeometryBasicLshape.png"),
    TB_ITEM(307, "ToolBoxGeometryPointnFill2.png"),
    TB_ITEM(901, "ToolBoxGeometryPoint3Arc.png"),
    TB_ITEM(902, "ToolBoxGeometryPathIntersect.png"),
};

// group 15, 立体几何图形
const ToolBoxItemStruct s_items15[14] = {
    TB_ITEM(801, "ToolBoxGeometrySolidCubiod.png"),
    TB_ITEM(800, "ToolBoxGeometrySolidCube.png"),
    TB_ITEM(812, "ToolBoxGeometrySolidRegularPrism.png"),
    TB_ITEM(821, "ToolBoxGeometrySolidRegularPyramid.png"),
    TB_ITEM(824, "ToolBoxGeometrySolidRegularFrustumPyramid.png"),
    TB_ITEM(822, "ToolBoxGeometrySolidTetrahedron.png"),
    TB_ITEM(830, "ToolBoxGeometrySolidCylinder.png"),
    TB_ITEM(831, "ToolBoxGeometrySolidCone.png"),
    TB_ITEM(832, "ToolBoxGeometrySolidFrustumCone.png"),
    TB_ITEM(9247, "ToolBoxGeometrySolidSpread.png"),
    TB_ITEM(840, "ToolBoxGeometrySolidSphere.png"),
    TB_ITEM(841, "ToolBoxGeometrySolidSphereCoronal.png"),
    TB_ITEM(851, "ToolBoxGeometrySolidPlane.png"),
    TB_ITEM(852, "ToolBoxGeometrySolidOntersectPlane.png"),
};

// group 16, 解析几何图形
const ToolBoxItemStruct s_items16[19] = {
    TB_ITEM(700, "ToolBoxGeometryAnalyticCoordinate.png"),
    TB_ITEM(701, "ToolBoxGeometryAnalyticDefinePoint.png"),
    TB_ITEM(702, "ToolBoxGeometryAnalyticDefineLine.png"),
    TB_ITEM(711, "ToolBoxGeometryAnalyticDefineParaBola.png"),
    TB_ITEM(712, "ToolBoxGeometryAnalyticDefineEllipse.png"),
    TB_ITEM(713, "ToolBoxGeometryAnalyticDefineHypepbola.png"),
    TB_ITEM(720, "ToolBoxGeometryAnalyticDefineLogarithm.png"),
    TB_ITEM(721, "ToolBoxGeometryAnalyticDefineSineCosine.png"),
    TB_ITEM(722, "ToolBoxGeometryAnalyticDefineArcsineArccosine.png"),
    TB_ITEM(723, "ToolBoxGeometryAnalyticDefineTangentCotagentArctangentArccolTangent.png"),
    TB_ITEM(761, "ToolBoxGeometryAnalyticDefineDiaitalCurve.png"),
    TB_ITEM(762, "ToolBoxGeometryAnalyticDefinePolarCurve.png"),
    TB_ITEM(763, "ToolBoxGeometryAnalyticDefineEquationCurve.png"),
    TB_ITEM(771, "ToolBoxGeometryAnalyticDefineDrawPoint.png"),
    TB_ITEM(772, "ToolBoxGeometryAnalyticDefineDrawLine.png"),
    TB_ITEM(773, "ToolBoxGeometryAnalyticDefineDrawEllipse.png"),
    TB_ITEM(774, "ToolBoxGeometryAnalyticDrawParabolaV.png"),
    TB_ITEM(775, "ToolBoxGeometryAnalyticDrawParabolaH.png"),
    TB_ITEM(776, "ToolBoxGeometryAnalyticDefineHyperbolaV.png"),
};

// group 17, 标注
const ToolBoxItemStruct s_items17[9] = {
    TB_ITEM(170, "ToolBoxGeometryBasicDimensionHorZ.png"),
    TB_ITEM(171, "ToolBoxGeometryBasicDimensionVert.png"),
    TB_ITEM(172, "ToolBoxGeometryBasicDimensionBevel.png"),
    TB_ITEM(320, "ToolBoxGeometryDimensionHorZ.png"),
    TB_ITEM(321, "ToolBoxGeometryDimensionVert.png"),
    TB_ITEM(322, "ToolBoxGeometryDimensionBevel.png"),
    TB_ITEM(323, "ToolBoxGeometryDimensionAngle.png"),
    TB_ITEM(324, "ToolBoxGeometryDimensionDiameter.png"),
    TB_ITEM(325, "ToolBoxGeometryDimensionRadius.png"),
};

// group 18, 图形阵列化
const ToolBoxItemStruct s_items18[5] = {
    TB_CALL(9248, "ToolBoxGeometryDrawObjectArrayRectill.png", "DrawObjectArray"),
    TB_CALL(9249, "ToolBoxGeometryDrawObjectArrayLine.png", "DrawObjectArray"),
    TB_CALL(9250, "ToolBoxGeometryDrawObjectArrayRect.png", "DrawObjectArray"),
    TB_CALL(9251, "ToolBoxGeometryDrawObjectArrayCircle.png", "DrawObjectArray"),
    TB_CALL(9252, "ToolBoxGeometryDrawObjectArrayBeyondLine.png", "DrawObjectArray"),
};

// group 19, 箭头
const ToolBoxItemStruct s_items19[26] = {
    TB_ITEM(2700, "ToolBoxGeometryArrowexRight.png"),
    TB_ITEM(2701, "ToolBoxGeometryArrowexLeft.png"),
    TB_ITEM(2702, "ToolBoxGeometryArrowexUp.png"),
    TB_ITEM(2703, "ToolBoxGeometryArrowexDown.png"),
    TB_ITEM(2704, "ToolBoxGeometryArrowexLeftright.png"),
    TB_ITEM(2705, "ToolBoxGeometryArrowexUpdown.png"),
    TB_ITEM(2706, "ToolBoxGeometryArrowexLeftrightupdown.png"),
    TB_ITEM(2719, "ToolBoxGeometryArrowexLeftrightup.png"),
    TB_ITEM(2715, "ToolBoxGeometryArrowexRectleftArrowup.png"),
    TB_ITEM(2716, "ToolBoxGeometryArrowexRectleftArrowdown.png"),
    TB_ITEM(2717, "ToolBoxGeometryArrowexArrowleftup.png"),
    TB_ITEM(2721, "ToolBoxGeometryArrowexVirtualarrowright.png"),
    TB_ITEM(2718, "ToolBoxGeometryArrowexSwallowtailarrow.png"),
    TB_ITEM(2709, "ToolBoxGeometryArrowexRectleftarrowright.png"),
    TB_ITEM(2710, "ToolBoxGeometryArrowexRectrightarrowleft.png"),
    TB_ITEM(2711, "ToolBoxGeometryArrowexRectdownarrowup.png"),
    TB_ITEM(2712, "ToolBoxGeometryArrowexRectuparrowdown.png"),
    TB_ITEM(2713, "ToolBoxGeometryArrowexRectArrowleftright.png"),
    TB_ITEM(2714, "ToolBoxGeometryArrowexRectArrowupdown.png"),
    TB_ITEM(2720, "ToolBoxGeometryArrowexRectmidLeftrightupdown.png"),
    TB_ITEM(2725, "ToolBoxGeometryArrowexLeftuptorightdown.png"),
    TB_ITEM(2724, "ToolBoxGeometryArrowexLeftdowntorightup.png"),
    TB_ITEM(2722, "ToolBoxGeometryArrowexTurnup.png"),
    TB_ITEM(2723, "ToolBoxGeometryArrowexTurndown.png"),
    TB_ITEM(2708, "ToolBoxGeometryArrowexSwallowtail.png"),
    TB_ITEM(2707, "ToolBoxGeometryArrowexFiveline.png"),
};

// group 110, 流程图
const ToolBoxItemStruct s_items110[34] = {
    TB_ITEM(2601, "ToolBoxGeometryFlowchartProcess.png"),
    TB_ITEM(2602, "ToolBoxGeometryFlowchartProcessSelect.png"),
    TB_ITEM(2603, "ToolBoxGeometryFlowchartDecisiomn.png"),
    TB_ITEM(2604, "ToolBoxGeometryFlowchartData.png"),
    TB_ITEM(2605, "ToolBoxGeometryFlowchartPredefine.png"),
    TB_ITEM(2606, "ToolBoxGeometryFlowchartStorageinside.png"),
    TB_ITEM(2607, "ToolBoxGeometryFlowchartDocument.png"),
    TB_ITEM(2608, "ToolBoxGeometryFlowchartMutidocument.png"),
    TB_ITEM(2609, "ToolBoxGeometryFlowchartTerminal.png"),
    TB_ITEM(2610, "ToolBoxGeometryFlowchartPrepare.png"),
    TB_ITEM(2611, "ToolBoxGeometryFlowchartInput.png"),
    TB_ITEM(2612, "ToolBoxGeometryFlowchartManipulate.png"),
    TB_ITEM(2613, "ToolBoxGeometryFlowchartRelation.png"),
    TB_ITEM(2614, "ToolBoxGeometryFlowchartConnectingsign.png"),
    TB_ITEM(2615, "ToolBoxGeometryFlowchartCard.png"),
    TB_ITEM(2616, "ToolBoxGeometryFlowchartDatastrape.png"),
    TB_ITEM(2617, "ToolBoxGeometryFlowchartCollectjoint.png"),
    TB_ITEM(2618, "ToolBoxGeometryFlowchartOr.png"),
    TB_ITEM(2619, "ToolBoxGeometryFlowchartContrast.png"),
    TB_ITEM(2620, "ToolBoxGeometryFlowchartCompositor.png"),
    TB_ITEM(2621, "ToolBoxGeometryFlowchartExtract.png"),
    TB_ITEM(2622, "ToolBoxGeometryFlowchartUnite.png"),
    TB_ITEM(2623, "ToolBoxGeometryFlowchartStockdata.png"),
    TB_ITEM(2624, "ToolBoxGeometryFlowchartDefer.png"),
    TB_ITEM(2625, "ToolBoxGeometryFlowchartVisitmemoryOrder.png"),
    TB_ITEM(2626, "ToolBoxGeometryFlowchartDisk.png"),
    TB_ITEM(2627, "ToolBoxGeometryFlowchartVisitdiskDirect.png"),
    TB_ITEM(2628, "ToolBoxGeometryFlowchartShow.png"),
    TB_ITEM(2684, "ToolBoxGeometryFloatblanketYuanLeft.png"),
    TB_ITEM(2683, "ToolBoxGeometryFloatblanketYuanRight.png"),
    TB_ITEM(2685, "ToolBoxGeometryFloatblanketYuanLeftright.png"),
    TB_ITEM(2681, "ToolBoxGeometryFloatblanketHuaLeft.png"),
    TB_ITEM(2680, "ToolBoxGeometryFloatblanketHuaRight.png"),
    TB_ITEM(2682, "ToolBoxGeometryFloatblanketHuaLeftright.png"),
};

// ---- Physics groups ----

// group 20, 力学/热学
const ToolBoxItemStruct s_items20[38] = {
    TB_ITEM(3103, "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringCircle.png"),
    TB_ITEM(3102, "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringCurve.png"),
    TB_ITEM(3101, "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringLine.png"),
    TB_ITEM(3104, "ToolBoxPhysicsMechanicsPhysicsMechanicsFloor.png"),
    TB_ITEM(3113, "ToolBoxPhysicsMechanicsPhysicsMechanicsFloorArc.png"),
    TB_ITEM(3114, "ToolBoxPhysicsMechanicsPhysicsFloor2RoundJoin.png"),
    TB_ITEM(3130, "ToolBoxPhysicsMechanicsPhysicsMechanicsBevelblock.png"),
    TB_ITEM(3135, "ToolBoxPhysicsMechanicsPhysicsMechanicsEllipseFlute.png"),
    TB_ITEM(3136, "ToolBoxPhysicsMechanicsPhysicsMechanicsQuarterFlute.png"),
    TB_ITEM(3137, "ToolBoxPhysicsMechanicsPhysicsMechanicsQuarterFluteExtra.png"),
    TB_ITEM(3105, "ToolBoxPhysicsMechanicsPhysicsMechanicsBlock.png"),
    TB_ITEM(3106, "ToolBoxPhysicsMechanicsPhysicsMechanicsGlobule.png"),
    TB_ITEM(3107, "ToolBoxPhysicsMechanicsPhysicsMechanicsDolly.png"),
    TB_ITEM(3138, "ToolBoxPhysicsMechanicsPhysicsMechanicsDesk.png"),
    TB_ITEM(3139, "ToolBoxPhysicsMechanicsPhysicsMechanicsGalfdesk.png"),
    TB_ITEM(3108, "ToolBoxPhysicsMechanicsPhysicsMechanicsHeavy.png"),
    TB_ITEM(3115, "ToolBoxPhysicsMechanicsPhysicsMechanicsHeavy2.png"),
    TB_ITEM(3109, "ToolBoxPhysicsMechanicsPhysicsMechanicsWeight.png"),
    TB_ITEM(3140, "ToolBoxPhysicsMechanicsPhysicsMechanicsHinge.png"),
    TB_ITEM(3141, "ToolBoxPhysicsMechanicsPhysicsMechanicsHingebar.png"),
    TB_ITEM(3116, "ToolBoxPhysicsMechanicsPhysicsMechanicsHook.png"),
    TB_ITEM(3132, "ToolBoxPhysicsMechanicsPhysicsMechanicsPulley.png"),
    TB_ITEM(3133, "ToolBoxPhysicsMechanicsPhysicsMechanicsGrouppulley.png"),
    TB_ITEM(3134, "ToolBoxPhysicsMechanicsPhysicsMechanicsPendulum.png"),
    TB_ITEM(3131, "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringbalance.png"),
    TB_ITEM(3142, "ToolBoxPhysicsMechanicsPhysicsMechanicsPunchtape.png"),
    TB_ITEM(3122, "ToolBoxPhysicsMechanicsPhysicsMechanicsForcegraphAuxrect.png"),
    TB_ITEM(3120, "ToolBoxPhysicsMechanicsPhysicsMechanicsForcegraphParallelogram.png"),
    TB_ITEM(3121, "ToolBoxPhysicsMechanicsPhysicsMechanicsForcegraphAuxparallelogram.png"),
    TB_ITEM(3123, "ToolBoxPhysicsMechanicsPhysicsMechanicsForcegraphTriangle.png"),
    TB_ITEM(3111, "ToolBoxPhysicsMechanicsPhysicsMechanicsScrewMicrometer.png"),
    TB_ITEM(3112, "ToolBoxPhysicsMechanicsPhysicsMechanicsVernierCaliper.png"),
    TB_ITEM(3110, "ToolBoxPhysicsMechanicsPhysicsMechanicsRuler.png"),
    TB_ITEM(3401, "ToolBoxPhysicsMechanicsPhysicsAcousticsSoundWave.png"),
    TB_ITEM(3402, "ToolBoxPhysicsMechanicsPhysicsAcousticsTuningFork.png"),
    TB_ITEM(4306, "ToolBoxPhysicsMechanicsChemistryThermometer.png"),
    TB_ITEM(3201, "ToolBoxPhysicsMechanicsPhysicsCalorificsTube.png"),
    TB_ITEM(3202, "ToolBoxPhysicsMechanicsPhysicsCalorificsUTube1.png"),
};

// group 21, 电学
const ToolBoxItemStruct s_items21[42] = {
    TB_ITEM(3501, "ToolBoxPhysicsElectricsElementSource.png"),
    TB_ITEM(3502, "ToolBoxPhysicsElectricsElementLight.png"),
    TB_ITEM(3503, "ToolBoxPhysicsElectricsElementResistance.png"),
    TB_ITEM(3504, "ToolBoxPhysicsElectricsElementGlideResistance.png"),
    TB_ITEM(3505, "ToolBoxPhysicsElectricsElementSpinnerResistance.png"),
    TB_ITEM(3506, "ToolBoxPhysicsElectricsElementRheostat.png"),
    TB_ITEM(3507, "ToolBoxPhysicsElectricsElementCapacitance.png"),
    TB_ITEM(3508, "ToolBoxPhysicsElectricsElementVariableCapacitor.png"),
    TB_ITEM(3509, "ToolBoxPhysicsElectricsElementElectrolyticCapaci.png"),
    TB_ITEM(3510, "ToolBoxPhysicsElectricsElementDiode.png"),
    TB_ITEM(3511, "ToolBoxPhysicsElectricsElementAudionOutside.png"),
    TB_ITEM(3512, "ToolBoxPhysicsElectricsElementAudionInside.png"),
    TB_ITEM(3513, "ToolBoxPhysicsElectricsElementSwitchOn.png"),
    TB_ITEM(3514, "ToolBoxPhysicsElectricsElementSwitchOff.png"),
    TB_ITEM(3515, "ToolBoxPhysicsElectricsElementSwitch3Off.png"),
    TB_ITEM(3516, "ToolBoxPhysicsElectricsElementSwitch3On1.png"),
    TB_ITEM(3517, "ToolBoxPhysicsElectricsElementSwitch3On2.png"),
    TB_ITEM(3518, "ToolBoxPhysicsElectricsElementFuse.png"),
    TB_ITEM(3519, "ToolBoxPhysicsElectricsElementBell.png"),
    TB_ITEM(3520, "ToolBoxPhysicsElectricsElementLoudhailer.png"),
    TB_ITEM(3521, "ToolBoxPhysicsElectricsElementEarth.png"),
    TB_ITEM(3522, "ToolBoxPhysicsElectricsElementAntenna.png"),
    TB_ITEM(3591, "ToolBoxPhysicsElectricsElementMeterAmpere.png"),
    TB_ITEM(3592, "ToolBoxPhysicsElectricsElementMeterMilliampere.png"),
    TB_ITEM(3593, "ToolBoxPhysicsElectricsElementMeterMicroampere.png"),
    TB_ITEM(3594, "ToolBoxPhysicsElectricsElementMeterVolt.png"),
    TB_ITEM(3595, "ToolBoxPhysicsElectricsElementMeterElectromotor.png"),
    TB_ITEM(3596, "ToolBoxPhysicsElectricsElementMeterDial.png"),
    TB_ITEM(3597, "ToolBoxPhysicsElectricsElementPhysicsElectricsArcMeter.png"),
    TB_ITEM(3005, "ToolBoxPhysicsElectricsElementPhysicsLinkline5.png"),
    TB_ITEM(3003, "ToolBoxPhysicsElectricsElementPhysicsLinkline4.png"),
    TB_ITEM(3004, "ToolBoxPhysicsElectricsElementPhysicsLinkline1.png"),
    TB_ITEM(3001, "ToolBoxPhysicsElectricsElementPhysicsLinkline2.png"),
    TB_ITEM(3002, "ToolBoxPhysicsElectricsElementPhysicsLinkline6.png"),
    TB_ITEM(3006, "ToolBoxPhysicsElectricsElementPhysicsLinkline3.png"),
    TB_ITEM(3010, "ToolBoxPhysicsElectricsElementPhysicsLinklineT.png"),
    TB_ITEM(3011, "ToolBoxPhysicsElectricsElementPhysicsLinklineU.png"),
    TB_ITEM(3012, "ToolBoxPhysicsElectricsElementPhysicsLinklineU2.png"),
    TB_ITEM(3013, "ToolBoxPhysicsElectricsElementPhysicsLinklineUm.png"),
    TB_ITEM(3014, "ToolBoxPhysicsElectricsElementPhysicsLinklineUm2.png"),
    TB_ITEM(3030, "ToolBoxPhysicsElectricsElementPhysicsElectricsCircuit1.png"),
    TB_ITEM(3031, "ToolBoxPhysicsElectricsElementPhysicsElectricsCircuit2.png"),
};

// group 22, 电磁学
const ToolBoxItemStruct s_items22[20] = {
    TB_ITEM(3601, "ToolBoxPhysicsElectromagenticsMagneticFieldIn.png"),
    TB_ITEM(3602, "ToolBoxPhysicsElectromagenticsMagneticFieldOut.png"),
    TB_ITEM(3631, "ToolBoxPhysicsElectromagenticsCirclefieldIn.png"),
    TB_ITEM(3632, "ToolBoxPhysicsElectromagenticsMagneticCirclefieldOut.png"),
    TB_ITEM(3603, "ToolBoxPhysicsElectromagenticsMagneticFieldUp.PNG"),
    TB_ITEM(3604, "ToolBoxPhysicsElectromagenticsMagneticFieldDown.png"),
    TB_ITEM(3605, "ToolBoxPhysicsElectromagenticsMagneticFieldLeft.png"),
    TB_ITEM(3606, "ToolBoxPhysicsElectromagenticsMagneticFieldRight.PNG"),
    TB_ITEM(3611, "ToolBoxPhysicsElectromagenticsElectronPositive.png"),
    TB_ITEM(3612, "ToolBoxPhysicsElectromagenticsElectronNegative.png"),
    TB_ITEM(3613, "ToolBoxPhysicsElectromagenticsElectricCurrentIn.png"),
    TB_ITEM(3620, "ToolBoxPhysicsElectromagenticsCoilCurveright.png"),
    TB_ITEM(3621, "ToolBoxPhysicsElectromagenticsCoilCurveleft.png"),
    TB_ITEM(3622, "ToolBoxPhysicsElectromagenticsCoilCircleright.png"),
    TB_ITEM(3623, "ToolBoxPhysicsElectromagenticsCoilCircleleft.png"),
    TB_ITEM(3624, "ToolBoxPhysicsElectromagenticsCoilHalfcircle.png"),
    TB_ITEM(3607, "ToolBoxPhysicsElectromagenticsCoilup.png"),
    TB_ITEM(3608, "ToolBoxPhysicsElectromagenticsCoilDown.png"),
    TB_ITEM(3609, "ToolBoxPhysicsElectromagenticsCoilLeft.png"),
    TB_ITEM(3610, "ToolBoxPhysicsElectromagenticsCoilRight.png"),
};

// group 23, 光学
const ToolBoxItemStruct s_items23[12] = {
    TB_ITEM(3301, "ToolBoxPhysicsOpticsSun.png"),
    TB_ITEM(3302, "ToolBoxPhysicsOpticsConvexMirror.png"),
    TB_ITEM(3303, "ToolBoxPhysicsOpticsConcaveMirror.png"),
    TB_ITEM(3304, "ToolBoxPhysicsOpticsConvexMirrorNotation.png"),
    TB_ITEM(3305, "ToolBoxPhysicsOpticsConcaveMirrorNotation.png"),
    TB_ITEM(3306, "ToolBarPhysicsOpticsConvexFace.png"),
    TB_ITEM(3307, "ToolBoxPhysicsOpticsConcaveFace.png"),
    TB_ITEM(3310, "ToolBoxGeometryBasicRectangle.png"),
    TB_ITEM(3311, "ToolBoxGeometryBasicSquare.png"),
    TB_ITEM(3312, "ToolBoxGeometryBasicTriangle.png"),
    TB_ITEM(3313, "ToolBoxPhysicsOpticsConvexMirror.png"),
    TB_ITEM(3314, "ToolBoxPhysicsOpticsConcaveMirror.png"),
};

// group 24, 物理实物图
const ToolBoxItemStruct s_items24[63] = {
    TB_ITEM(3700, "ToolBoxPhysicsPracticalityLight.png"),
    TB_ITEM(3701, "ToolBoxPhysicsPracticalityBulb.png"),
    TB_ITEM(3702, "ToolBoxPhysicsPracticalitySource1.png"),
    TB_ITEM(3703, "ToolBoxPhysicsPracticalitySource2.png"),
    TB_ITEM(3704, "ToolBoxPhysicsPracticalitySwitch.png"),
    TB_ITEM(3705, "ToolBoxPhysicsPracticalityGlideResistance.png"),
    TB_ITEM(3706, "ToolBoxPhysicsPracticalityResistanceBox.png"),
    TB_ITEM(3707, "ToolBoxPhysicsPracticalityMeterCurrent.png"),
    TB_ITEM(3708, "ToolBoxPhysicsPracticalityMeterAmpere.png"),
    TB_ITEM(3709, "ToolBoxPhysicsPracticalityMeterVolt.png"),
    TB_ITEM(3710, "ToolBoxPhysicsPracticalityMeterEnergy.png"),
    TB_ITEM(3711, "ToolBoxPhysicsPracticalityMeterMulti.png"),
    TB_ITEM(3712, "ToolBoxPhysicsPracticalityMeterDemostrate.png"),
    TB_ITEM(3713, "ToolBoxPhysicsPracticalityInfluenceWinding.png"),
    TB_ITEM(3714, "ToolBoxPhysicsPracticalityConductorGlobe.png"),
    TB_ITEM(3715, "ToolBoxPhysicsPracticalityConductorHalfglo.png"),
    TB_ITEM(3716, "ToolBoxPhysicsPracticalityFaradayCylinder.png"),
    TB_ITEM(3717, "ToolBoxPhysicsPracticalityElectroscope.png"),
    TB_ITEM(3718, "ToolBoxPhysicsPracticalityHitCalculagraph.png"),
    TB_ITEM(3719, "ToolBoxPhysicsPracticalityStopwatch.png"),
    TB_ITEM(3720, "ToolBoxPhysicsPracticalityBalance.png"),
    TB_ITEM(3721, "ToolBoxPhysicsPracticalityVernierCaliper.png"),
    TB_ITEM(3722, "ToolBoxPhysicsPracticalitySpringBalance.png"),
    TB_ITEM(3723, "ToolBoxPhysicsPracticalityWeight.png"),
    TB_ITEM(3724, "ToolBoxPhysicsPracticalityPlanceSideglance.png"),
    TB_ITEM(3725, "ToolBoxPhysicsPracticalityPlanceLookdown.png"),
    TB_ITEM(3726, "ToolBoxPhysicsPracticalitySteelyard.png"),
    TB_ITEM(3727, "ToolBoxPhysicsPracticalityHookWeight1.png"),
    TB_ITEM(3728, "ToolBoxPhysicsPracticalityHookWeight2.png"),
    TB_ITEM(3729, "ToolBoxPhysicsPracticalityRocket.png"),
    TB_ITEM(3730, "ToolBoxPhysicsPracticalityScissors.png"),
    TB_ITEM(3731, "ToolBoxPhysicsPracticalityCar.png"),
    TB_ITEM(3732, "ToolBoxPhysicsPracticalityEmeter.png"),
    TB_ITEM(3733, "ToolBoxPhysicsPracticalityCandle.png"),
    TB_ITEM(3734, "ToolBoxPhysicsPracticalityHammer.png"),
    TB_ITEM(3735, "ToolBoxPhysicsPracticalityBolt.png"),
    TB_ITEM(3736, "ToolBoxPhysicsPracticalityAirscrew.png"),
    TB_ITEM(3737, "ToolBoxPhysicsPracticalityBus.png"),
    TB_ITEM(3738, "ToolBoxPhysicsPracticalityHiddenboat.png"),
    TB_ITEM(3739, "ToolBoxPhysicsPracticalityFlashlight.png"),
    TB_ITEM(3740, "ToolBoxPhysicsPracticalityIronwheel.png"),
    TB_ITEM(3741, "ToolBoxPhysicsPracticalityIron.png"),
    TB_ITEM(3742, "ToolBoxPhysicsPracticalityWinding.png"),
    TB_ITEM(3743, "ToolBoxPhysicsPracticalityRubberwheel.png"),
    TB_ITEM(3744, "ToolBoxPhysicsPracticalityDolly.png"),
    TB_ITEM(3745, "ToolBoxPhysicsPracticalityTuningfolk.png"),
    TB_ITEM(3746, "ToolBoxPhysicsPracticalityBomb.png"),
    TB_ITEM(3747, "ToolBoxPhysicsPracticalityBullet.png"),
    TB_ITEM(3748, "ToolBoxPhysicsPracticalityFootball.png"),
    TB_ITEM(3749, "ToolBoxPhysicsPracticalityBarMagnet.png"),
    TB_ITEM(3750, "ToolBoxPhysicsPracticalityUMagnet.png"),
    TB_ITEM(3751, "ToolBoxPhysicsPracticalityPoleMagnet.png"),
    TB_ITEM(3752, "ToolBoxPhysicsPracticalityMagneticNeedle.png"),
    TB_ITEM(3780, "ToolBoxPhysicsPracticalityPortraitLift.png"),
    TB_ITEM(3781, "ToolBoxPhysicsPracticalityPortraitDraught.png"),
    TB_ITEM(3782, "ToolBoxPhysicsPracticalityPortraitThrowthing.png"),
    TB_ITEM(3783, "ToolBoxPhysicsPracticalityPortraitRun.png"),
    TB_ITEM(3784, "ToolBoxPhysicsPracticalityPortraitJump1.png"),
    TB_ITEM(3785, "ToolBoxPhysicsPracticalityPortraitJump2.png"),
    TB_ITEM(3786, "ToolBoxPhysicsPracticalityPortraitPush.png"),
    TB_ITEM(3787, "ToolBoxPhysicsPracticalityPortraitSmash.png"),
    TB_ITEM(3788, "ToolBoxPhysicsPracticalityPortraitWalk.png"),
    TB_ITEM(3789, "ToolBoxPhysicsPracticalityPortraitSit.png"),
};

// ---- Chemistry groups ----

// group 30, 化学器件
const ToolBoxItemStruct s_items30[48] = {
    TB_ITEM(4001, "ToolBoxChemistyApparatusChemistryBeaker.png"),
    TB_ITEM(4002, "ToolBoxChemistyApparatusChemistryConicalFlask.png"),
    TB_ITEM(4101, "ToolBoxChemistyApparatusChemistryTestTube.png"),
    TB_ITEM(4113, "ToolBoxChemistyApparatusChemistryTestTubeSidejaws.png"),
    TB_ITEM(4003, "ToolBoxChemistyApparatusChemistryRockeredFlask.png"),
    TB_ITEM(4004, "ToolBoxChemistyApparatusChemistryBunsenFlask.png"),
    TB_ITEM(4005, "ToolBoxChemistyApparatusChemistryDistillationFlask.png"),
    TB_ITEM(4006, "ToolBoxChemistyApparatusChemistryGasCollectingVessel.png"),
    TB_ITEM(4007, "ToolBoxChemistyApparatusChemistryMeasuringFlask.png"),
    TB_ITEM(4008, "ToolBoxChemistyApparatusChemistryMeasuringTube.png"),
    TB_ITEM(4009, "ToolBoxChemistyApparatusChemistryReagentBottle.png"),
    TB_ITEM(4010, "ToolBoxChemistyApparatusChemistryWaterChannel.png"),
    TB_ITEM(4201, "ToolBoxChemistyApparatusChemistryTundish.png"),
    TB_ITEM(4202, "ToolBoxChemistyApparatusChemistryTundishMatrass.png"),
    TB_ITEM(4203, "ToolBoxChemistyApparatusChemistryTundishDivision.png"),
    TB_ITEM(4204, "ToolBoxChemistyApparatusChemistryTundishCone.png"),
    TB_ITEM(4104, "ToolBoxChemistyApparatusChemistryAcidBuret.png"),
    TB_ITEM(4105, "ToolBoxChemistyApparatusChemistryBaseBuret.png"),
    TB_ITEM(4102, "ToolBoxChemistyApparatusChemistryPipette.png"),
    TB_ITEM(4103, "ToolBoxChemistyApparatusChemistryReagentBurette.png"),
    TB_ITEM(4106, "ToolBoxChemistyApparatusChemistryDryingTube.png"),
    TB_ITEM(4107, "ToolBoxChemistyApparatusChemistryAcutiTube1.png"),
    TB_ITEM(4108, "ToolBoxChemistyApparatusChemistryAcutiTube2.png"),
    TB_ITEM(4109, "ToolBoxChemistyApparatusChemistryConnectingPipe.png"),
    TB_ITEM(4110, "ToolBoxChemistyApparatusChemistryStraightPipe.png"),
    TB_ITEM(4111, "ToolBoxChemistyApparatusChemistryCurvedPipe1.png"),
    TB_ITEM(4112, "ToolBoxChemistyApparatusChemistryCurvedPipe2.png"),
    TB_ITEM(4301, "ToolBoxChemistyApparatusChemistryHobDesk.png"),
    TB_ITEM(4302, "ToolBoxChemistyApparatusChemistryAlcoholBurner.png"),
    TB_ITEM(4303, "ToolBoxChemistyApparatusChemistryAlcoholBlowtorch.png"),
    TB_ITEM(4304, "ToolBoxChemistyApparatusChemistryElicitation.png"),
    TB_ITEM(4305, "ToolBoxChemistyApparatusChemistryProlong.png"),
    TB_ITEM(4306, "ToolBoxChemistyApparatusChemistryThermometer.png"),
    TB_ITEM(4307, "ToolBoxChemistyApparatusChemistryIronClamp.png"),
    TB_ITEM(4308, "ToolBoxChemistyApparatusChemistryIronRingAsbestineNet.png"),
    TB_ITEM(4401, "ToolBoxChemistyApparatusChemistryBurningSpoon.png"),
    TB_ITEM(4402, "ToolBoxChemistyApparatusChemistryDrugSpoon.png"),
    TB_ITEM(4403, "ToolBoxChemistyApparatusChemistryFlume.png"),
    TB_ITEM(4404, "ToolBoxChemistyApparatusChemistryEvaporationDish.png"),
    TB_ITEM(4405, "ToolBoxChemistyApparatusChemistrySurfaceDish.png"),
    TB_ITEM(4309, "ToolBoxChemistyApparatusChemistryTestTubeClamp.png"),
    TB_ITEM(4310, "ToolBoxChemistyApparatusChemistryRubberTubeClamp.png"),
    TB_ITEM(4311, "ToolBoxChemistyApparatusChemistryStirringRod.png"),
    TB_ITEM(4312, "ToolBoxChemistyApparatusChemistryBlaze1.png"),
    TB_ITEM(4313, "ToolBoxChemistyApparatusChemistryBlaze2.png"),
    TB_ITEM(4314, "ToolBoxChemistyApparatusChemistryBlowtorchBlaze.png"),
    TB_ITEM(4315, "ToolBoxChemistyApparatusChemistryWaterDrop.png"),
    TB_ITEM(3105, "ToolBoxPhysicsMechanicsPhysicsMechanicsBlock.png"),
};

// group 31, 方程式与物质结构
const ToolBoxItemStruct s_items31[5] = {
    TB_ITEM(4601, "ToolBoxChemistryStructChemistryEquationTransfer.png"),
    TB_CALL(9271, "ToolBoxChemistryStructChemistryTransfer.png", "OnChemistryTransfer"),
    TB_ITEM(2900, "ToolBoxChemistryStructChemistryElectronFormula.png"),
    TB_ITEM(4501, "ToolBoxChemistryStructChemistryElementElectron.png"),
    TB_ITEM(4600, "ToolBoxChemistryStructChemistryEquation.png"),
};

// group 32, 有机化学
const ToolBoxItemStruct s_items32[30] = {
    TB_ITEM(4800, "ToolBoxChemistryOrganicBond1.png"),
    TB_ITEM(4802, "ToolBoxChemistryOrganicBond2.png"),
    TB_ITEM(4804, "ToolBoxChemistryOrganicBond3.png"),
    TB_ITEM(4806, "ToolBoxChemistryOrganicBond4.png"),
    TB_ITEM(4808, "ToolBoxChemistryOrganicBond5.png"),
    TB_ITEM(4810, "ToolBoxChemistryOrganicBond6.png"),
    TB_ITEM(4900, "ToolBoxChemistryOrganicRing3.png"),
    TB_ITEM(4901, "ToolBoxChemistryOrganicRing4.png"),
    TB_ITEM(4902, "ToolBoxChemistryOrganicRing5.png"),
    TB_ITEM(4903, "ToolBoxChemistryOrganicRing6.png"),
    TB_ITEM(4904, "ToolBoxChemistryOrganicRingn.png"),
    TB_ITEM(4910, "ToolBoxChemistryOrganicEllipse.png"),
    TB_ITEM(4906, "ToolBoxChemistryOrganicBenzene1.png"),
    TB_ITEM(4907, "ToolBoxChemistryOrganicBenzene2.png"),
    TB_ITEM(4701, "ToolBoxChemistryOrganicLabelC.png"),
    TB_ITEM(4702, "ToolBoxChemistryOrganicLabelH.png"),
    TB_ITEM(4703, "ToolBoxChemistryOrganicLabelO.png"),
    TB_ITEM(4704, "ToolBoxChemistryOrganicLabelN.png"),
    TB_ITEM(4705, "ToolBoxChemistryOrganicLabelC1.png"),
    TB_ITEM(4706, "ToolBoxChemistryOrganicLabelBr.png"),
    TB_ITEM(4707, "ToolBoxChemistryOrganicLabelCh.png"),
    TB_ITEM(4708, "ToolBoxChemistryOrganicLabelCh2.png"),
    TB_ITEM(4709, "ToolBoxChemistryOrganicLabelCh3.png"),
    TB_ITEM(4710, "ToolBoxChemistryOrganicLabelOh.png"),
    TB_ITEM(4711, "ToolBoxChemistryOrganicLabelNo2.png"),
    TB_ITEM(4712, "ToolBoxChemistryOrganicLabelNh2.png"),
    TB_ITEM(4713, "ToolBoxChemistryOrganicLabelCooh.png"),
    TB_ITEM(4714, "ToolBoxChemistryOrganicLabelSo3h.png"),
    TB_ITEM(4715, "ToolBoxChemistryOrganicLabelDm.png"),
    TB_ITEM(4716, "ToolBoxChemistryOrganicLabelDn.png"),
};

// group 33, 成套装置图
const ToolBoxItemStruct s_items33[22] = {
    TB_ITEM(5001, "ToolBoxChemistryWholesetMakeOxygen.png"),
    TB_ITEM(5002, "ToolBoxChemistryWholesetMakeHydrogenDrain.png"),
    TB_ITEM(5003, "ToolBoxChemistryWholesetMakeHydrogenExhaust.png"),
    TB_ITEM(5004, "ToolBoxChemistryWholesetReduceH2Cuo.png"),
    TB_ITEM(5005, "ToolBoxChemistryWholesetMakeCo2.png"),
    TB_ITEM(5006, "ToolBoxChemistryWholesetReduceCoCuo.png"),
    TB_ITEM(5011, "ToolBoxChemistryWholesetCheckCo3.png"),
    TB_ITEM(5012, "ToolBoxChemistryWholesetDifferNa2co3Nahco3.png"),
    TB_ITEM(5013, "ToolBoxChemistryWholesetHeatNahco3.png"),
    TB_ITEM(5014, "ToolBoxChemistryWholesetMakeCl2.png"),
    TB_ITEM(5021, "ToolBoxChemistryWholesetReduceCoFe2o3.png"),
    TB_ITEM(5022, "ToolBoxChemistryWholesetMakeEthene.png"),
    TB_ITEM(5023, "ToolBoxChemistryWholesetDistilPetrol.png"),
    TB_ITEM(5024, "ToolBoxChemistryWholesetMakeEceticAcidFat.png"),
    TB_ITEM(5031, "ToolBoxChemistryWholesetGascollectVessel.png"),
    TB_ITEM(5032, "ToolBoxChemistryWholesetGascollectVesselPlug.png"),
    TB_ITEM(5033, "ToolBoxChemistryWholesetGascollectVesselBeaker.png"),
    TB_ITEM(5034, "ToolBoxChemistryWholesetGascollectTube.png"),
    TB_ITEM(5035, "ToolBoxChemistryWholesetGascollectTubePlug.png"),
    TB_ITEM(5036, "ToolBoxChemistryWholesetGascollectbeaker.png"),
    TB_ITEM(5037, "ToolBoxChemistryWholesetGascollectChannelTube.png"),
    TB_ITEM(5038, "ToolBoxChemistryWholesetGascollectChannelVessel.png"),
};

// ---- Chinese groups ----

// group 623, 拼音
const ToolBoxItemStruct s_items623[32] = {
    TB_SYM(37901, "ToolBoxSymbolPinyin01.png"),
    TB_SYM(37902, "ToolBoxSymbolPinyin02.png"),
    TB_SYM(37903, "ToolBoxSymbolPinyin03.png"),
    TB_SYM(37904, "ToolBoxSymbolPinyin04.png"),
    TB_SYM(37905, "ToolBoxSymbolPinyin05.png"),
    TB_SYM(37906, "ToolBoxSymbolPinyin06.png"),
    TB_SYM(37907, "ToolBoxSymbolPinyin07.png"),
    TB_SYM(37908, "ToolBoxSymbolPinyin08.png"),
    TB_SYM(37909, "ToolBoxSymbolPinyin09.png"),
    TB_SYM(37910, "ToolBoxSymbolPinyin10.png"),
    TB_SYM(37911, "ToolBoxSymbolPinyin11.png"),
    TB_SYM(37912, "ToolBoxSymbolPinyin12.png"),
    TB_SYM(37913, "ToolBoxSymbolPinyin13.png"),
    TB_SYM(37914, "ToolBoxSymbolPinyin14.png"),
    TB_SYM(37915, "ToolBoxSymbolPinyin15.png"),
    TB_SYM(37916, "ToolBoxSymbolPinyin16.png"),
    TB_SYM(37917, "ToolBoxSymbolPinyin17.png"),
    TB_SYM(37918, "ToolBoxSymbolPinyin18.png"),
    TB_SYM(37919, "ToolBoxSymbolPinyin19.png"),
    TB_SYM(37920, "ToolBoxSymbolPinyin20.png"),
    TB_SYM(37921, "ToolBoxSymbolPinyin21.png"),
    TB_SYM(37922, "ToolBoxSymbolPinyin22.png"),
    TB_SYM(37923, "ToolBoxSymbolPinyin23.png"),
    TB_SYM(37924, "ToolBoxSymbolPinyin24.png"),
    TB_SYM(37925, "ToolBoxSymbolPinyin25.png"),
    TB_SYM(37926, "ToolBoxSymbolPinyin26.png"),
    TB_SYM(37927, "ToolBoxSymbolPinyin27.png"),
    TB_SYM(37928, "ToolBoxSymbolPinyin28.png"),
    TB_SYM(37929, "ToolBoxSymbolPinyin29.png"),
    TB_SYM(37930, "ToolBoxSymbolPinyin30.png"),
    TB_SYM(37931, "ToolBoxSymbolPinyin31.png"),
    TB_SYM(37932, "ToolBoxSymbolPinyin32.png"),
};

// group 624, 语文
const ToolBoxItemStruct s_items624[4] = {
    TB_CALL(51498, "ToolBoxArtChineseAutoAddPinyin.png", "AutoAddPinyin"),
    TB_CALL(51499, "ToolBoxArtChineseAutoConvPinyin.png", "AutoConvPinyin"),
    TB_ITEM(45500, "ToolBoxArtChineseArtTianziframe.png"),
    TB_ITEM(45501, "ToolBoxArtChineseArtMiziframe.png"),
};

// ---- Experiment groups (more tab) ----

// group 725, 物理实验
const ToolBoxItemStruct s_items725[70] = {
    TB_ITEM(6000, "ToolBoxGeometryFlowchartProcess.png"),
    TB_ITEM(6001, "ToolBoxGeometryFlowchartProcess02.png"),
    TB_ITEM(6002, "ToolBoxGeometryFlowchartProcess03.png"),
    TB_ITEM(6003, "ToolBoxGeometryFlowchartProcess04.png"),
    TB_ITEM(6017, "ToolBoxPhysicsMechanicsPhysicsMechanicsPendulum2.png"),
    TB_ITEM(6012, "ToolBoxPhysicsMechanicsPhysicsMechanicsObject.png"),
    TB_ITEM(6024, "ToolBoxPhysicsMechanicsPhysicsMechanicsWoodObject2.png"),
    TB_ITEM(6023, "ToolBoxPhysicsMechanicsPhysicsMechanicsIronChump2.png"),
    TB_ITEM(6022, "ToolBoxPhysicsMechanicsPhysicsMechanicsChump.png"),
    TB_ITEM(6021, "ToolBoxPhysicsMechanicsPhysicsMechanicsBevel.png"),
    TB_ITEM(6027, "ToolBoxPhysicsMechanicsPhysicsMechanicsWeightOne.png"),
    TB_ITEM(6026, "ToolBoxPhysicsMechanicsPhysicsMechanicsWeightTwo.png"),
    TB_ITEM(6018, "ToolBoxPhysicsMechanicsPhysicsMechanicsWeightFive.png"),
    TB_ITEM(6025, "ToolBoxPhysicsMechanicsPhysicsMechanicsWeightTen.png"),
    TB_ITEM(6020, "ToolBoxPhysicsMechanicsPhysicsMechanicsSpring_Circle2.png"),
    TB_ITEM(6019, "ToolBoxPhysicsMechanicsPhysicsMechanicsFloor3.png"),
    TB_ITEM(6028, "Ice2.png"),
    TB_ITEM(6029, "Grass2.png"),
    TB_ITEM(6061, "ToolBoxPhysicsMechanicsPhysicsMechanicsLever.png"),
    TB_ITEM(6062, "ToolBoxPhysicsMechanicsPhysicsMechanicsStrongHold.png"),
    TB_ITEM(6030, "ToolBoxPhysicsMechanicsPhysicsMechanicsArtillery.png"),
    TB_ITEM(6031, "ToolBoxPhysicsMechanicsPhysicsMechanicsBullet.png"),
    TB_ITEM(6033, "ToolBoxPhysicsMechanicsPhysicsEllipse_Flute.png"),
    TB_ITEM(6032, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6034, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6035, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6036, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6037, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6038, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6039, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6040, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6041, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6042, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6043, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6044, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6045, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6046, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6047, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6048, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6049, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6050, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6051, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6052, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6053, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6054, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6055, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6056, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6057, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6058, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6059, "ToolBoxArtChineseGeomeryFontStroke.png"),
    TB_ITEM(6060, "ToolBoxArtChineseGeomeryFontStroke.png"),
    // the remaining 19 records stay empty
};

// group 726, 电路实验
const ToolBoxItemStruct s_items726[20] = {
    TB_ITEM(8010, "ToolBoxGeometryFlowchartProcess.png"),
    TB_ITEM(8017, "ToolBoxPhysicsPracticalitySource1.png"),
    TB_ITEM(8018, "ToolBoxGeometryPointLineLine.png"),
    TB_ITEM(8014, "ToolBoxGeometryBasicRectangle.png"),
    TB_ITEM(8011, "ToolBoxPhysicsPracticalityMeterAmpere.png"),
    TB_ITEM(8012, "ToolBoxPhysicsPracticalityMeterVolt.png"),
    TB_ITEM(8019, "ToolBoxPhysicsElectricsElementPhysicsLinklineUm.png"),
    TB_ITEM(8020, "ToolBoxPhysicsElectricsElementPhysicsLinklineUm2.png"),
    TB_ITEM(8013, "ToolBoxPhysicsPracticalityGlideResistance.png"),
    TB_ITEM(8015, "ToolBoxPhysicsPracticalitySwitch.png"),
    TB_ITEM(8016, "ToolBoxPhysicsPracticalityBulb.png"),
    // the remaining 9 records stay empty
};

#define TB_GROUP(id, key, img) { id, QStringLiteral(key), TB_IMG(img ".png"), s_items##id, int(sizeof(s_items##id) / sizeof(s_items##id[0])) }

const ToolBoxGroupStruct s_formulaGroups[] = {
    TB_GROUP(46, "118", "ToolBoxFormulaBlanketHua"),
    TB_GROUP(47, "127", "ToolBoxFormulaFenshi"),
    TB_GROUP(48, "1800", "ToolBoxFormulaArithmeticAdditionTwonumber"),
    TB_GROUP(49, "20002", "ToolBoxFormulaMapFrameTwo"),
    TB_GROUP(410, "1316", "ToolBoxFormulaLabel0Rightup"),
    TB_GROUP(411, "139", "ToolBoxFormulaLineArc"),
    TB_GROUP(412, "133", "ToolBoxFormulaArrowRUp"),
    TB_GROUP(413, "137", "ToolBoxFormulaSigma"),
    TB_GROUP(414, "135", "ToolBoxFormulaJifen"),
    TB_GROUP(415, "136", "ToolBoxFormulaChengjiChengji"),
    TB_GROUP(416, "138", "ToolBoxFormulaJuzhenX2y1"),
};

const ToolBoxGroupStruct s_symbolGroups[] = {
    TB_GROUP(517, "149", "ToolBoxSynbolRelation03"),
    TB_GROUP(518, "147", "ToolBoxSymbolOperationMenu"),
    TB_GROUP(519, "9288", "ToolBoxSymbolArrowMenu"),
    TB_GROUP(520, "143", "ToolBoxSymbolLogicMenu"),
    TB_GROUP(521, "148", "ToolBoxSymbolOtherMenu"),
    TB_GROUP(522, "144", "ToolBoxSymbolGreekMenu"),
};

const ToolBoxGroupStruct s_mathGroups[] = {
    TB_GROUP(10, "189", "ToolBoxGeometryPointLineLine"),
    TB_GROUP(11, "391", "ToolBoxGeometryBasicEllipseArc"),
    TB_GROUP(12, "110", "ToolBoxGeometryBasicTriangle"),
    TB_GROUP(13, "157", "ToolBoxGeometryBasicCircle"),
    TB_GROUP(14, "9286", "ToolBoxGeometryBasicRectangle"),
    TB_GROUP(15, "188", "ToolBoxGeometrySolidCubiod"),
    TB_GROUP(16, "162", "ToolBoxGeometryAnalyticCoordinate"),
    TB_GROUP(17, "380", "ToolBoxGeometryBasicDimensionHorZ"),
    TB_GROUP(18, "390", "ToolBoxGeometryDrawObjectArrayRectill"),
    TB_GROUP(19, "9287", "ToolBoxGeometryArrowexRight"),
    TB_GROUP(110, "142", "ToolBoxGeometryFlowchartStorageinside"),
};

const ToolBoxGroupStruct s_physicsGroups[] = {
    TB_GROUP(20, "164", "ToolBoxPhysicsMechanicsPhysicsMechanicsSpringCircle"),
    TB_GROUP(21, "168", "ToolBoxPhysicsElectricsElementSource"),
    TB_GROUP(22, "169", "ToolBoxPhysicsElectromagenticsMagneticFieldIn"),
    TB_GROUP(23, "166", "ToolBoxPhysicsOpticsSun"),
    TB_GROUP(24, "20003", "ToolBoxPhysicsPracticalityLight"),
};

const ToolBoxGroupStruct s_chemistryGroups[] = {
    TB_GROUP(30, "173", "ToolBoxChemistyApparatusChemistryBeaker"),
    TB_GROUP(31, "196", "ToolBoxChemistryStructChemistryEquationTransfer"),
    TB_GROUP(32, "192", "ToolBoxChemistryOrganicBond1"),
    TB_GROUP(33, "20004", "ToolBoxChemistryWholesetMakeOxygen"),
};

const ToolBoxGroupStruct s_chineseGroups[] = {
    TB_GROUP(623, "384", "ToolBoxSymbolPinyinMenu"),
    TB_GROUP(624, "20008", "ToolBoxArtChineseGeomeryFontStroke"),
};

const ToolBoxGroupStruct s_experimentGroups[] = {
    TB_GROUP(725, "88888", "ToolBoxSymbolPinyinMenu"),
    TB_GROUP(726, "88889", "ToolBoxSymbolPinyinMenu"),
};

#define TB_TAB(index, name, img, groups, actionGroup, selected, specialId) \
    { index, QStringLiteral(name), QStringLiteral(":/CoreUIRes/images2/subject/" img), groups, \
      int(sizeof(groups) / sizeof(groups[0])), actionGroup, selected, specialId }

} // namespace

namespace DXUI {

// The format tab stands for the formatting tool bar and the more tab toggles
// the floating tool bar; their groups are carried but not listed.
const SubjectTabStruct subjectTabs[subjectTabCount] = {
    TB_TAB(0, "格式", "s_format.png", s_formulaGroups, 1, false, 9000),
    TB_TAB(1, "公式", "s_gongshi.png", s_formulaGroups, 1, false, -1),
    TB_TAB(2, "符号", "s_symbol2.png", s_symbolGroups, 1, false, -1),
    TB_TAB(3, "数学", "s_math.png", s_mathGroups, 1, true, -1),
    TB_TAB(4, "物理", "s_phy.png", s_physicsGroups, 1, false, -1),
    TB_TAB(5, "化学", "s_chem.png", s_chemistryGroups, 1, false, -1),
    TB_TAB(6, "语文", "s_china2.png", s_chineseGroups, 1, false, -1),
    TB_TAB(7, "更多", "s_more.png", s_experimentGroups, 2, false, 9001),
};

#define TB_CONTEXT(id, img, handler) \
    { id, 3, QStringLiteral(#id), img, QString(), nullptr, 0, 1, nullptr, QStringLiteral(handler), 0 }
#define TB_CORE_IMG(name) QStringLiteral(":/DravixCore/images/" name)

// Images of the core library, which shares the process with this one.
const ContextMenuActionStruct contextMenuActions[contextMenuActionCount] = {
    TB_CONTEXT(9013, TB_CORE_IMG("MenuEditCopy.png"), "OnCopy"),
    TB_CONTEXT(9015, TB_CORE_IMG("MenuEditPaste.png"), "OnPaste"),
    TB_CONTEXT(9014, TB_CORE_IMG("MenuEditCut.png"), "OnCut"),
    TB_CONTEXT(9016, TB_CORE_IMG("MenuEditDelete.png"), "OnDelete"),
    TB_CONTEXT(9243, TB_CORE_IMG("ToolBarRotateGraphic.png"), "OnDrawobjectRotate"),
    TB_CONTEXT(9038, QString(), "OnTypesetFont"),
    TB_CONTEXT(9051, TB_CORE_IMG("ToolBarGraphicsProperties.png"), "OnObjectProperty"),
};

} // namespace DXUI

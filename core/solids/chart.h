#ifndef CHART_H
#define CHART_H

// The statistics chart (995): one to six named data groups drawn as lines,
// bars side by side, stacked bars or a pie of the first group. A group's
// value string is a number list ("30 10 40 20 50") or, when it begins with
// a letter, a reference to table cells ("B2", "A1:C3") read at each paint
// from the tables of the text that holds the chart.

#include "foundation/fontdescr.h"
#include "shapes/basicrect.h"

#include <QtCore/QStringList>

struct DXClassIdRow;

enum : quint16 {
    DX_TAG_CHART = 2100,        // kind, texts, groups and switches
    DX_TAG_CHART_STYLES = 2101, // plot-area fill and frame, the four grid lines
};

class CDrawObject_Geometry_Chart : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Geometry_Chart(unsigned short nPoints, long width, long height);
    ~CDrawObject_Geometry_Chart() override;

    int GetClass() override { return 995; }
    // Text can flow round a chart.
    bool IsAroundByDefault() override { return true; }
    void Assign(CDrawObject* pSource) override;
    void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles) override;
    bool OnLoadDeriveProperty(QIODevice* pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice* pDevice) override;
    void DrawNormal(QPainter& painter, QPoint* points) override;
    void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet) override;
    bool IsCanBeRotated() override { return false; }

    // Value index of a group (0 for an empty string, a missing index, a part
    // that is no number, and a cell that gives no number).
    double GetValue(int group, int index);
    // How many values a group offers (0 for an empty string, at most 1000).
    static int GroupValueCount(const QString& value);
    // The chart's value count (at least 1) and the smallest and largest
    // values to show.
    int CalcValueCount(double& min, double& max);
    // Widens min and max to the value axis and answers the step between its
    // labels.
    static double CalcYScale(double& min, double& max);

    // What the data and axis pages give and take.
    void GiveDataPage(QStringList& names, QStringList& values, QString& xLabel, bool& showData, bool& showLegend,
                      int& legendPos) const;
    // Groups whose name and value are both empty are left out.
    void TakeDataPage(const QStringList& names, const QStringList& values, const QString& xLabel, bool showData,
                      bool showLegend, int legendPos);
    void GiveAxisPage(QString& title, QString& xText, QString& yText, bool* switches) const;
    void TakeAxisPage(const QString& title, const QString& xText, const QString& yText, const bool* switches);

    quint16 m_wChartKind = 1; // 0 line, 1 bars, 2 stacked bars, 3 pie
    QStringList m_arrGroupName;
    QStringList m_arrGroupValue;
    QString m_strXLabel;
    quint8 m_bShowData = 0;
    quint8 m_bShowLegend = 0;
    quint8 m_byLegendPos = 0;
    QString m_strTitle;
    QString m_strXAxisText;
    QString m_strYAxisText;
    quint8 m_bShowXAxis = 1;
    quint8 m_bShowYAxis = 1;
    quint8 m_bXGridMajor = 0;
    quint8 m_bXGridMinor = 0;
    quint8 m_bYGridMajor = 1;
    quint8 m_bYGridMinor = 0;
    tagPropertyFill m_fillPlot;
    tagPropertyLine m_linePlotFrame;
    tagPropertyLine m_lineXGridMajor;
    tagPropertyLine m_lineXGridMinor;
    tagPropertyLine m_lineYGridMajor;
    tagPropertyLine m_lineYGridMinor;
    CFontDescr m_fontChart;
    quint8 m_byBarGap = 1;

    // Group colours, entry g % 12 for group (or slice) g.
    static const quint32 rgbChartDataGroup[12];

private:
    double CellValue(int row, int col);
    // The value count CalcValueCount answers.
    int ValueCount() const;
    // Values 0 to count - 1 of every group, as GetValue answers them, read
    // in one pass (the table rows listed once).
    QVector<QVector<double>> ReadValues(int count);
    // The values of the paint under way, read once at its start: a cell
    // looked up alone walks the text's lines to its row, for every value
    // of every pass over them.
    const QVector<QVector<double>>* m_pPaintValues = nullptr;
    void DrawChart_Line(QPainter& painter, int left, int zeroY, int count, double cw, double ppu);
    void DrawChart_VertRect(QPainter& painter, int left, int zeroY, int count, double cw, double ppu);
    void DrawChart_VertRectAdd(QPainter& painter, int left, int zeroY, int count, double cw, double ppu, int offset);
    void DrawChart_Pie(QPainter& painter, int left, int right, int top, int bottom, int count, int offset);
    // Shrinks the pie's rectangle so that the value texts fit; false when no
    // room is left.
    bool FitPieLabels(QPainter& painter, int& left, int& right, int& top, int& bottom, int count);
    // The page records of pages 3-10, by page index.
    void* StyleRecord(int page);
    // Copies the record of a fill or line page (3-10) to the page or back.
    void ExchangeStyle(int page, CObjectPropertySheet* sheet, bool toPage);
};

CDrawObject* DXMakeChart(const DXClassIdRow& row);

#endif // CHART_H

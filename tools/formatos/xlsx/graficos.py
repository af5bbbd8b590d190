"""Chart sheets."""

from functools import partial

from openpyxl.chart import BarChart, PieChart, Series
from openpyxl.chart.data_source import AxDataSource, NumFmt, NumRef
from openpyxl.drawing.xdr import XDRPositiveSize2D

# By XlChartType.
TIPOS = {5: PieChart, 51: partial(BarChart, barDir="col"), 57: partial(BarChart, barDir="bar")}
PAGINA = XDRPositiveSize2D(8_660_000, 6_290_000)  # A landscape letter page, in EMU.


def serie(Name, Values, XValues=None):
    nueva = Series(Values.removeprefix("="), title=Name)
    if XValues:
        nueva.cat = AxDataSource(numRef=NumRef(XValues.removeprefix("=")))
    return nueva


def agrega_hoja_de_grafico(libro, Name, ChartType, SeriesCollection, titulo, ChartStyle=2,
                           formatoDeValores=None, activa=False):
    grafico = TIPOS[ChartType]()
    grafico.title = titulo
    grafico.style = ChartStyle
    grafico.series = [serie(**descrita) for descrita in SeriesCollection]
    if isinstance(grafico, BarChart):
        # Left unsaid, the axes are hidden and a lone series gets a colour for each bar.
        grafico.x_axis.delete = grafico.y_axis.delete = grafico.varyColors = False
    if formatoDeValores:
        grafico.y_axis.numFmt = NumFmt(formatoDeValores, sourceLinked=False)

    hoja = libro.create_chartsheet(Name)
    hoja.add_chart(grafico)
    grafico.anchor.ext = PAGINA
    hoja.sheetViews.sheetView[0].tabSelected = activa
    if activa:
        libro.active = libro.sheetnames.index(Name)

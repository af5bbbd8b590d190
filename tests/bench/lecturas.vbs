' The reads that grade Excel items 26, 58 and 61, as a plain script would make them.
' usage: cscript lecturas.vbs ID WORKBOOK
Set app = CreateObject("Excel.Application")
app.Workbooks.Open WScript.Arguments(1)

Select Case WScript.Arguments(0)
Case "26"
    For Each celda In Split("F10 F15 F17 F18 F19 F22 G4 G6 G13 G18 G22")
        valor = app.Sheets("EMPLEADOS").Range(celda).Value
        color = app.Sheets("EMPLEADOS").Range(celda).Font.Color
        estilo = app.Sheets("EMPLEADOS").Range(celda).Font.FontStyle
    Next
Case "58"
    For fila = 2 To 31
        reglas = app.Sheets("Empleados").Range("I" & fila).FormatConditions.Count
    Next
Case "61"
    For fila = 6 To 18
        tipo = app.ActiveSheet.Range("A" & fila).Validation.Type
        operador = app.ActiveSheet.Range("A" & fila).Validation.Operator
        largo = app.ActiveSheet.Range("A" & fila).Validation.Formula1
    Next
End Select

app.Quit

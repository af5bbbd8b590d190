"""What a workbook holds besides cells."""

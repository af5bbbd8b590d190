"""Runs automatizacion.cpp's cases, which call a COM server in another process."""

from tests.wine.entorno import EnWine


class Automatizacion(EnWine):
    def test_calls_to_another_process(self):
        codigo, salida = self.equipo.ejecuta(self.equipo.instala("automatizacion"))
        self.assertEqual(codigo, 0, salida)
        self.assertIn("Status: SUCCESS", salida)

"""The window layer under a real mouse and keyboard, on the window of ensayo.cpp."""

from pathlib import Path

from PIL import ImageOps

from tests.wine import entorno
from tests.wine.entorno import CAJA, PLAZO, EnWine, espera

VENTANA = "XLMAIN"


def compartida_kb(proceso):
    """The sizes of the process's shared memory, where Wine keeps each window's picture for X."""
    mapas = Path(f"/proc/{proceso.pid}/maps").read_text(encoding="utf-8").splitlines()
    rangos = (linea.split()[0].split("-") for linea in mapas if "/SYSV" in linea)
    return [(int(fin, 16) - int(inicio, 16)) // 1024 for inicio, fin in rangos]


class Ventanas(EnWine):
    def setUp(self):
        super().setUp()
        self.proceso = self.equipo.arranca(self.equipo.instala("ensayo"))
        self.equipo.espera_ventana(VENTANA)

    def apunta(self, control):
        x, y, _, alto = self.equipo.espera_ventana(VENTANA, control)
        self.equipo.xdotool("mousemove", x + 8, y + alto // 2)

    def clic(self, control, *opciones):
        self.apunta(control)
        self.equipo.xdotool("click", *opciones, 1)

    def espera_eventos(self, eventos):
        espera(lambda: self.equipo.lee(VENTANA, "LblEventos").strip() == eventos, eventos)

    def test_typing_tab_and_enter(self):
        self.clic("TxtUno")
        self.equipo.xdotool("key", "a", "Tab", "b", "Return", "Tab", "space")
        self.espera_eventos("cambio entrar marca")
        self.equipo.xdotool("key", "shift+Tab", "shift+Tab", "c")
        self.espera_eventos("cambio entrar marca cambio")
        self.assertEqual(self.equipo.lee(VENTANA, "TxtUno"), "ac")

    def test_a_double_click_acts_once_and_a_press_let_go_outside_not_at_all(self):
        self.clic("CmdBoton", "--repeat", 2, "--delay", 20)
        self.apunta("CmdPregunta")
        self.equipo.xdotool("mousedown", 1, "mousemove_relative", 0, 200, "mouseup", 1)
        self.clic("TxtTarea")
        self.espera_eventos("clic lectura")

    def test_tool_tip(self):
        self.apunta("CmdBoton")
        self.equipo.espera_ventana("tooltips_class32")

    def test_dragging(self):
        def arrastrada():
            self.equipo.xdotool("mousemove_relative", 5, 5)
            return self.equipo.espera_ventana(VENTANA)[0] > 220

        self.equipo.xdotool("mousemove", 550, 200, "mousedown", 1)
        espera(arrastrada, "the window to follow the mouse")

    def test_a_caption_too_long_for_its_label_shows_its_end(self):
        def tinta():
            x, y, ancho, alto = self.equipo.espera_ventana(VENTANA, "LblLarga")
            final = self.equipo.captura().crop((x + ancho - 60, y, x + ancho, y + alto))
            return ImageOps.invert(final).getbbox() not in (None, (0, 0, 60, alto))

        espera(tinta, "the caption's last word")

    def test_a_message_box_lies_above_a_topmost_window_and_disables_it(self):
        self.equipo.pulsa(VENTANA, "CmdPregunta")
        x, y, _, alto = self.equipo.espera_ventana(CAJA, str(entorno.SI))
        self.clic("CmdBoton")
        self.equipo.xdotool("mousemove", x + 4, y + alto // 2, "click", 1)
        self.espera_eventos("sí")

    def test_a_window_as_big_as_the_screen_takes_its_picture_with_it(self):
        ancho, alto = self.equipo.pantalla
        pantalla_kb = ancho * alto * 4 // 1024
        self.equipo.pulsa(VENTANA, "CmdCubre")
        self.equipo.espera_ventana("Cubierta")
        self.assertGreaterEqual(max(compartida_kb(self.proceso), default=0), pantalla_kb)
        self.equipo.pulsa("Cubierta", "ImgLogo")
        self.equipo.espera_cierre("Cubierta")
        espera(
            lambda: max(compartida_kb(self.proceso), default=0) < pantalla_kb,
            "the picture of the window that has gone to be freed",
        )

    def test_close_reasons_and_the_end_with_the_last_window(self):
        self.clic("TxtTarea")
        self.equipo.xdotool("key", "Escape", "alt+F4")  # Escape must not pass for a close.
        self.espera_eventos("lectura cierre0")
        self.equipo.envia(VENTANA, entorno.WM_CLOSE)
        self.equipo.envia(VENTANA, entorno.WM_ENDSESSION, 0)  # Windows is not ending after all.
        self.equipo.envia(VENTANA, entorno.WM_ENDSESSION, 1)
        self.espera_eventos("lectura cierre0 cierre3 cierre2")
        self.equipo.envia(VENTANA, entorno.BM_CLICK, control="CmdFin")
        self.assertEqual(self.proceso.wait(PLAZO), 0)

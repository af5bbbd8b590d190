// Animations, transitions and slide timings.
#include "presentation/grading/reglas.h"
#include "presentation/inspeccion.h"

namespace velmora::powerpoint {
namespace {

Objeto TransicionDe(const Objeto& diapositiva) { return diapositiva("SlideShowTransition"); }

// Counts slides 1 to `hasta` that have no transition effect. `hasta` must not exceed the number of
// slides, because each one is fetched by its index.
int CuentaSinTransicion(Revision& r, int hasta) {
    int cuantas = 0;
    for (int i = 1; i <= hasta; ++i) {
        if (TransicionDe(Diapositiva(r, i))("EntryEffect") == ppEffectNone) ++cuantas;
    }
    return cuantas;
}

// The body text is checked before the title, so that removing or changing the wrong animation is
// reported even if the title's is gone as well. Its effect has to remain, and still be the fly
// from the right.
Veredicto QuitarLaAnimacionDelTitulo(Revision& r) {
    const Objeto diapositiva = Diapositiva(r, 5);
    if (Mayusculas(TituloDe(diapositiva)) != "RESUMEN") return NoEsLaDiapositiva(5, "RESUMEN");
    const Objeto delTexto = diapositiva("Shapes", 2)("AnimationSettings");
    if (delTexto("Animate") == msoFalse) {
        return Falla("Eliminó el efecto al marcador de posición de texto.");
    }
    if (delTexto("EntryEffect") != ppEffectFlyFromRight) {
        return Falla("Modificó el efecto al marcador de posición de texto.");
    }
    const Objeto delTitulo = diapositiva("Shapes", 1)("AnimationSettings");
    if (delTitulo("Animate") == msoFalse) return Resuelto();
    // The split effect on the title is the state that counts as untouched. Any other effect means
    // that it was replaced instead of removed.
    if (delTitulo("EntryEffect") == ppEffectSplitHorizontalOut) return NoResuelto();
    return Falla("Modificó el efecto al marcador de posición del título, en lugar de eliminarlo.");
}

// Judges two things, the times and the slide sorter view. The sum over all slides tells whether
// any time was set at all, while only slides 1 to 3 are then held to three seconds.
Veredicto IntervalosDeTresSegundos(Revision& r) {
    double total = 0;
    for (const Valor& diapositiva : Presentacion(r)("Slides").Elementos()) {
        total += TransicionDe(diapositiva)("AdvanceTime").Numero();
    }
    const int vista = VistaDelPanel(r);
    // With no times set, the active pane decides. Thumbnails mean that nothing was done; the
    // sorter means that the view was changed but no time was given. From another pane the code
    // goes on and fails at slide 1, whose 0 is out of range.
    if (total == 0 && vista == ppViewThumbnails) return NoResuelto();
    if (total == 0 && vista == ppViewSlideSorter) {
        return Falla("No aplicó ningún intervalo a las diapositivas. ");
    }
    std::string fallas;
    if (vista != ppViewSlideSorter && vista != ppViewThumbnails) fallas = kFueraDelClasificador;
    for (int i = 1; i <= 3; ++i) {
        const Objeto diapositiva = Diapositiva(r, i);
        const Valor intervalo = TransicionDe(diapositiva)("AdvanceTime");
        // Half a second of tolerance either way: 2.5 and 3.5 pass, 3.6 does not.
        if (EstaEntre(intervalo, 2.5, 3.5)) continue;
        // Stops at the first wrong slide. The sentence about the view, when there is one, goes in
        // front, so both faults reach the candidate together.
        return Falla(
            "{}El intervalo asignado a la diapositiva No {} ({}) de {} segundos no corresponde al "
            "solicitado de 3 segundos. ",
            fallas, i, TituloDe(diapositiva), intervalo);
    }
    return SegunFallas(fallas);
}

Veredicto PersianasConExplosion(Revision& r) {
    if (CuentaSinTransicion(r, CuentaDiapositivas(r)) == 5) return NoResuelto();
    for (int i = 1; i <= 5; ++i) {
        const Objeto transicion = TransicionDe(Diapositiva(r, i));
        std::string fallas;
        const int efecto = transicion("EntryEffect");
        // Two effect values are accepted as horizontal blinds.
        if (efecto != ppEffectBlindsHorizontal && efecto != ppEffectWipeDown) {
            fallas += Formato(
                "El efecto de transición que aplicó a la diapositiva No {} no corresponde al "
                "efecto Persianas Horizontales. ",
                i);
        }
        const Objeto sonido = transicion("SoundEffect");
        // The type is tested first, so the name is read only when the transition has a sound. The
        // name must match whole, extension included, though not in case.
        if (sonido("Type") == ppSoundNone || Mayusculas(sonido("Name")) != "EXPLODE.WAV") {
            fallas += Formato(
                "El sonido de transición que aplicó a la diapositiva No. {}no corresponde al "
                "sonido explosión. ",
                i);
        }
        // The effect and the sound of one slide are reported together, but the loop ends at the
        // first slide with a fault, so later slides are not mentioned.
        if (!fallas.empty()) return Falla(fallas);
    }
    return Resuelto();
}

Veredicto TransicionEnCruz(Revision& r) {
    if (CuentaSinTransicion(r, 5) == CuentaDiapositivas(r)) return NoResuelto();
    for (int i = 1; i <= 5; ++i) {
        const Objeto diapositiva = Diapositiva(r, i);
        // An empty slide ends the grading before its transition is looked at. Slides are taken in
        // order, so a wrong transition on slide 1 is reported before an empty slide 2.
        if (CuentaFormas(diapositiva) == 0) {
            return Falla(
                "En la diapositiva No {} no existe ningun objeto, por lo tanto esta pregunta no se "
                "evalúa. ",
                i);
        }
        if (TransicionDe(diapositiva)("EntryEffect") != ppEffectPlusOut) {
            return Falla(
                "No aplicó el esquema de animación Formar una cruz a la diapositiva No {}. ", i);
        }
    }
    return Resuelto();
}

// What one item asks of AvanceAutomatico: the slide, its seconds, and the title that proves it is
// still the same slide. `titulo` must be in the form that Normaliza returns, as it is compared
// with that.
struct Avance {
    int diapositiva;
    int segundos;
    Valor formaDelTitulo;  // Its position or its name.
    std::string titulo;
};

// PonIntervalos sets 15 seconds on every slide beforehand, so 15 means untouched. For item 20
// (slide 3, 10 seconds): 10 is right if the title matches, 12 is a wrong time, and 15 starts a
// search for the time on another slide.
Veredicto AvanceAutomatico(Revision& r, const Avance& pedido) {
    const auto intervaloDe = [&](int numero) {
        return TransicionDe(SeleccionaDiapositiva(r, numero))("AdvanceTime");
    };
    const auto otroTiempo = [&](const Valor& intervalo) {
        return Formato("El tiempo de transición ({}) no corresponde a {} segundos. ", intervalo,
                       pedido.segundos);
    };
    const Valor propio = intervaloDe(pedido.diapositiva);
    if (propio.Entero() == pedido.segundos) {
        // The title is checked only when the time is right. It guards against slides that were
        // reordered, where the right number would belong to another slide.
        const Objeto titulo = Diapositiva(r, pedido.diapositiva)("Shapes", pedido.formaDelTitulo);
        if (Normaliza(TextoDe(titulo)) == pedido.titulo) return Resuelto();
        return Falla(kEstructuraModificada);
    }
    if (propio.Entero() != kIntervaloPreparado) return Falla(otroTiempo(propio));

    // The requested slide still has its prepared time, so the first other slide that lost its own
    // is taken as the one changed by mistake.
    const int cuantas = CuentaDiapositivas(r);
    for (int i = 1; i <= cuantas; ++i) {
        if (i == pedido.diapositiva) continue;
        const Valor ajeno = intervaloDe(i);
        if (ajeno.Entero() == kIntervaloPreparado) continue;
        // The last part is empty when the misplaced time is the one asked for, and the slide is
        // then the only error. With 12 seconds on slide 5 instead of 10, the wrong time is
        // mentioned too.
        return Falla("No asignó el tiempo de transición a la diapositiva {}. (Diapositiva {}). {}",
                     pedido.diapositiva, i,
                     ajeno.Entero() == pedido.segundos ? "" : otroTiempo(ajeno));
    }
    // Every slide still has its 15 seconds, so nothing was tried.
    return NoResuelto();
}

}  // namespace

// `Con` pairs AvanceAutomatico with the data of one item. Item 20 finds its title shape by
// position and item 29 by name, which is why that field is a Valor.
Reglas ReglasDeTransiciones() {
    return {
        {8, QuitarLaAnimacionDelTitulo},
        {14, IntervalosDeTresSegundos},
        {15, PersianasConExplosion},
        {20, Con(AvanceAutomatico, {3, 10, 1, "FACTORES"})},
        {26, TransicionEnCruz},
        {29, Con(AvanceAutomatico, {4, 7, "Rectangle 7", "¿CÓMO LO HICIMOS?"})},
    };
}

}  // namespace velmora::powerpoint

// What only counts while the show runs: transitions, animations, actions, ink and custom shows.
#include <algorithm>

#include "tests/office/powerpoint/areas.h"

namespace velmora::office::powerpoint {
namespace {

constexpr int ppSoundStopPrevious = 1;
constexpr int ppTransitionSpeedFast = 3;

// The sounds of the transitions' list, by their Spanish names, and the files that they are.
const PorNombre<std::string> kSonidos = {
    {"Aplausos", "applause.wav"}, {"Flecha", "arrow.wav"},
    {"Bomba", "bomb.wav"},        {"Brisa", "breeze.wav"},
    {"Cámara", "camera.wav"},     {"Caja registradora", "cashreg.wav"},
    {"Campanilla", "chime.wav"},  {"Clic", "click.wav"},
    {"Moneda", "coin.wav"},       {"Redoble de tambor", "drumroll.wav"},
    {"Explosión", "explode.wav"}, {"Martillo", "hammer.wav"},
    {"Láser", "laser.wav"},       {"Empujar", "push.wav"},
    {"Succión", "suction.wav"},   {"Máquina de escribir", "typewriter.wav"},
    {"Voltaje", "voltage.wav"},   {"Silbido", "whoosh.wav"},
    {"Viento", "wind.wav"},
};

// A name picks one of the list, as choosing it there does.
void EligeSonido(Nodo& sonido, const Valor& nombre) {
    if (nombre == "[Sin sonido]" || nombre == "[Detener sonido anterior]") {
        sonido["Type"] = nombre == "[Sin sonido]" ? ppSoundNone : ppSoundStopPrevious;
        sonido["Name"] = nombre;
        return;
    }
    const auto archivo = kSonidos.find(nombre.Texto());
    if (archivo == kSonidos.end()) throw FueraDeIntervalo();
    sonido["Type"] = ppSoundFile;
    sonido["Name"] = archivo->second;
}

void DefineTransiciones(Modelo& modelo) {
    modelo["Slide"].Hijo("SlideShowTransition", "SlideShowTransition");
    modelo["SlideShowTransition"]
        .Propiedades({{"EntryEffect", ppEffectNone},
                      {"AdvanceOnClick", msoTrue},
                      {"AdvanceOnTime", msoFalse},
                      {"AdvanceTime", 0.0f},
                      {"Duration", 1.0f},
                      {"Speed", ppTransitionSpeedFast},
                      {"Hidden", msoFalse},
                      {"LoopSoundUntilNext", msoFalse}})
        .Hijo("SoundEffect", "SoundEffect");
    modelo["SoundEffect"]
        .Propiedades({{"Type", ppSoundNone}})
        .Constantes({{"Name", "[Sin sonido]"}})
        .Calculada(
            "Name", [](Nodo& sonido) { return sonido["Name"]; }, EligeSonido)
        .Orden("ImportFromFile", {"FileName"}, [](Nodo& sonido, const Llamada& llamada) {
            sonido["Type"] = ppSoundFile;
            sonido["Name"] = NombreDe(llamada["FileName"]);
        });
}

constexpr int msoAnimEffectAppear = 1;
constexpr int msoAnimEffectFly = 2;
constexpr int msoAnimEffectBlinds = 3;
constexpr int msoAnimEffectCheckerboard = 5;
constexpr int msoAnimEffectDissolve = 9;
constexpr int msoAnimEffectFade = 10;
constexpr int msoAnimEffectSplit = 16;
constexpr int msoAnimEffectLast = 149;
constexpr int msoAnimTriggerOnPageClick = 1;
constexpr int msoAnimTriggerAfterPrevious = 3;
constexpr int msoAnimEffectRestartAlways = 1;
constexpr int msoAnimDirectionNone = 0;

// An effect of the animation pane, and the PpEntryEffect that the older members name it by.
struct Entrada {
    int antigua;
    int efecto;
    int direccion;
};
constexpr Entrada kEntradas[] = {
    {3844, msoAnimEffectAppear, msoAnimDirectionNone},    // Aparecer
    {1537, msoAnimEffectDissolve, msoAnimDirectionNone},  // Disolver hacia dentro
    {1793, msoAnimEffectFade, msoAnimDirectionNone},      // Desvanecer
    {769, msoAnimEffectBlinds, 16},                       // Persianas horizontales
    {770, msoAnimEffectBlinds, 17},
    {1025, msoAnimEffectCheckerboard, 18},  // Cuadros bicolores, a lo ancho
    {1026, msoAnimEffectCheckerboard, 3},
    {3329, msoAnimEffectFly, 4},  // Desplazar hacia dentro, desde cada lado
    {3330, msoAnimEffectFly, 1},
    {3331, msoAnimEffectFly, 2},
    {3332, msoAnimEffectFly, 3},
    {3585, msoAnimEffectSplit, 24},  // Barras, horizontal y vertical, hacia fuera y dentro
    {3586, msoAnimEffectSplit, 23},
    {3587, msoAnimEffectSplit, 26},
    {3588, msoAnimEffectSplit, 25},
};

Nodo& SecuenciaDe(Nodo& diapositiva) { return diapositiva.Hijo("TimeLine").Hijo("MainSequence"); }

bool EnDiapositiva(Nodo& forma) { return forma.Padre().Padre().clase().nombre == "Slide"; }

// An effect knows its shape by a number that the shape keeps through moves and renames.
int NumeroDeAnimacion(Nodo& forma) {
    if (!forma.Tiene("_animacion")) {
        Valor& numeradas = forma.Ancestro("Presentation")["_animadas"];
        numeradas = numeradas.Entero() + 1;
        forma["_animacion"] = numeradas;
    }
    return forma["_animacion"];
}

bool Anima(Nodo& efecto, Nodo& forma) {
    return forma.Tiene("_animacion") && forma["_animacion"] == efecto["_forma"];
}

Nodo* FormaDe(Nodo& efecto) {
    for (const auto& forma : efecto.Padre().Padre().Padre().Hijo("Shapes").elementos) {
        if (Anima(efecto, *forma)) return forma.get();
    }
    return nullptr;
}

// Deleting a shape takes its effects with it.
Nodos EfectosDe(Nodo& secuencia) {
    for (const auto& efecto : Nodos(secuencia.elementos)) {
        if (!FormaDe(*efecto)) efecto->Retira();
    }
    return secuencia.elementos;
}

Nodo* PrimerEfectoDe(Nodo& forma) {
    for (const auto& efecto : EfectosDe(SecuenciaDe(forma.Padre().Padre()))) {
        if (Anima(*efecto, forma)) return efecto.get();
    }
    return nullptr;
}

Nodo& AgregaEfecto(Nodo& secuencia, Nodo& forma, int tipo, int posicion) {
    Nodo& efecto = secuencia.Agrega(posicion);
    efecto["_forma"] = NumeroDeAnimacion(forma);
    efecto["EffectType"] = tipo;
    return efecto;
}

// What the older members read is the shape's first effect, by its older name.
Valor EntradaDe(Nodo& animacion) {
    Nodo& forma = animacion.Padre();
    if (!EnDiapositiva(forma)) {
        return animacion.Tiene("_entrada") ? animacion["_entrada"] : Valor(ppEffectNone);
    }
    Nodo* efecto = PrimerEfectoDe(forma);
    if (!efecto) return ppEffectNone;
    if (efecto->Tiene("_entrada")) return (*efecto)["_entrada"];
    for (const Entrada& entrada : kEntradas) {
        if (entrada.efecto == (*efecto)["EffectType"] &&
            entrada.direccion == msoAnimDirectionNone) {
            return entrada.antigua;
        }
    }
    throw SolicitudNoValida("El efecto no tiene un equivalente en la configuración de animación.");
}

// Setting it replaces the shape's effects with one, last in the order.
void PonEntrada(Nodo& animacion, const Valor& antigua) {
    Nodo& forma = animacion.Padre();
    if (!EnDiapositiva(forma)) {
        animacion["_entrada"] = antigua;
        return;
    }
    Nodo& secuencia = SecuenciaDe(forma.Padre().Padre());
    for (const auto& efecto : EfectosDe(secuencia)) {
        if (Anima(*efecto, forma)) efecto->Retira();
    }
    if (antigua == ppEffectNone) return;
    const auto entrada = std::ranges::find(kEntradas, antigua.Entero(), &Entrada::antigua);
    Nodo& efecto =
        AgregaEfecto(secuencia, forma, entrada == std::end(kEntradas) ? 0 : entrada->efecto, 0);
    efecto["_entrada"] = antigua;
}

Valor AgregaEfectoDelPanel(Nodo& secuencia, const Llamada& llamada) {
    Nodo& forma = NodoDe(llamada["Shape"]);
    const int tipo = llamada["EffectId"];
    const int posicion = llamada.O("Index", -1);
    const int cuantos = std::ssize(EfectosDe(secuencia));
    if (&forma.Padre() != &secuencia.Padre().Padre().Hijo("Shapes") || tipo < 1 ||
        tipo > msoAnimEffectLast || (posicion != -1 && (posicion < 1 || posicion > cuantos + 1))) {
        throw EnteroFueraDeIntervalo();
    }
    // Animating text by its paragraphs' levels is not modelled.
    if (llamada.O("Level", 0) != 0) throw EnteroFueraDeIntervalo();
    Nodo& efecto = AgregaEfecto(secuencia, forma, tipo, posicion == -1 ? 0 : posicion);
    efecto.Hijo("Timing").Ref().Pon("TriggerType", llamada.O("Trigger", msoAnimTriggerOnPageClick));
    return efecto.Ref();
}

Valor PrimeraAnimacionDe(Nodo& secuencia, const Llamada& llamada) {
    Nodo& forma = NodoDe(llamada["Shape"]);
    for (const auto& efecto : EfectosDe(secuencia)) {
        if (Anima(*efecto, forma)) return efecto->Ref();
    }
    return Objeto();
}

// Click 0 runs before the first click; each effect that waits for a click starts the next.
Valor PrimeraDelClic(Nodo& secuencia, const Llamada& llamada) {
    const int clic = llamada["Click"];
    int contados = 0;
    for (const auto& efecto : EfectosDe(secuencia)) {
        if (efecto->Hijo("Timing")["TriggerType"] == msoAnimTriggerOnPageClick) ++contados;
        if (contados == clic) return efecto->Ref();
        if (contados > clic) break;
    }
    return Objeto();
}

void MueveEfecto(Nodo& efecto, int posicion) {
    Nodo& secuencia = efecto.Padre();
    if (posicion < 1 || posicion > std::ssize(EfectosDe(secuencia))) throw EnteroFueraDeIntervalo();
    secuencia.Inserta(efecto.Retira(), posicion);
}

void MueveJunto(Nodo& efecto, const Llamada& llamada, int despues) {
    Nodo& otro = NodoDe(llamada["Effect"]);
    if (&otro.Padre() != &efecto.Padre() || &otro == &efecto) throw EnteroFueraDeIntervalo();
    Nodo& secuencia = otro.Padre();
    const auto retirado = efecto.Retira();
    const bool alFinal = despues && otro.Indice() == std::ssize(secuencia.elementos);
    secuencia.Inserta(retirado, alFinal ? 0 : otro.Indice() + despues);
}

void DefineLineaDeTiempo(Modelo& modelo) {
    modelo["Slide"].Hijo("TimeLine", "TimeLine");
    modelo["TimeLine"].Hijo("MainSequence", "Sequence");
    modelo["Sequence"]
        .ColeccionDe("Effect", EnteroFueraDeIntervalo(), EfectosDe)
        .Metodo("AddEffect", {"Shape", "EffectId", "Level", "Trigger", "Index"},
                AgregaEfectoDelPanel)
        .Metodo("FindFirstAnimationFor", {"Shape"}, PrimeraAnimacionDe)
        .Metodo("FindFirstAnimationForClick", {"Click"}, PrimeraDelClic);
    modelo["Effect"]
        .Propiedades({{"EffectType", msoAnimEffectAppear}, {"Exit", msoFalse}})
        .Hijo("Timing", "Timing")
        .Calculada("Index", [](Nodo& efecto) { return efecto.Indice(); })
        .Calculada("Shape",
                   [](Nodo& efecto) {
                       Nodo* forma = FormaDe(efecto);
                       if (!forma) throw Error(kSeRequiereObjeto);
                       return forma->Ref();
                   })
        .AlEscribir("EffectType",
                    [](Nodo& efecto, const Valor& tipo) {
                        if (tipo.Entero() < 1 || tipo.Entero() > msoAnimEffectLast) {
                            throw EnteroFueraDeIntervalo();
                        }
                        efecto.Guarda("EffectType", tipo);
                        efecto.Olvida("_entrada");
                    })
        .Orden("Delete", {}, [](Nodo& efecto, const Llamada&) { efecto.Retira(); })
        .Orden("MoveTo", {"ToPos"},
               [](Nodo& efecto, const Llamada& llamada) { MueveEfecto(efecto, llamada["ToPos"]); })
        .Orden("MoveBefore", {"Effect"},
               [](Nodo& efecto, const Llamada& llamada) { MueveJunto(efecto, llamada, 0); })
        .Orden("MoveAfter", {"Effect"},
               [](Nodo& efecto, const Llamada& llamada) { MueveJunto(efecto, llamada, 1); });
    modelo["Timing"]
        .Propiedades({{"Duration", 0.5f},
                      {"TriggerType", msoAnimTriggerOnPageClick},
                      {"TriggerDelayTime", 0.0f},
                      {"Speed", 1.0f},
                      {"Accelerate", 0.0f},
                      {"Decelerate", 0.0f},
                      {"AutoReverse", msoFalse},
                      {"RepeatCount", 1},
                      {"RepeatDuration", 0.0f},
                      {"Restart", msoAnimEffectRestartAlways},
                      {"RewindAtEnd", msoFalse},
                      {"SmoothStart", msoFalse},
                      {"SmoothEnd", msoFalse},
                      {"BounceEnd", msoFalse},
                      {"BounceEndIntensity", 0.0f},
                      {"TriggerBookmark", ""}})
        .AlEscribir("TriggerType",
                    [](Nodo& tiempo, const Valor& tipo) {
                        // A trigger on another shape's click needs TriggerShape, not modelled.
                        if (tipo.Entero() < 0 || tipo.Entero() > msoAnimTriggerAfterPrevious) {
                            throw EnteroFueraDeIntervalo();
                        }
                        tiempo.Guarda("TriggerType", tipo);
                    })
        .AlEscribir("Duration",
                    [](Nodo& tiempo, const Valor& segundos) {
                        if (segundos.Numero() <= 0) throw EnteroFueraDeIntervalo();
                        tiempo.Guarda("Duration", segundos);
                    })
        .AlEscribir("TriggerDelayTime", [](Nodo& tiempo, const Valor& segundos) {
            if (segundos.Numero() < 0) throw EnteroFueraDeIntervalo();
            tiempo.Guarda("TriggerDelayTime", segundos);
        });
}

void DefineAnimacionesYAcciones(Modelo& modelo) {
    DefineLineaDeTiempo(modelo);
    modelo["AnimationSettings"]
        .Calculada("EntryEffect", EntradaDe, PonEntrada)
        .Calculada(
            "Animate",
            [](Nodo& animacion) {
                Nodo& forma = animacion.Padre();
                const bool anima = EnDiapositiva(forma) ? PrimerEfectoDe(forma) != nullptr
                                                        : EntradaDe(animacion) != ppEffectNone;
                return anima ? msoTrue : msoFalse;
            },
            [](Nodo& animacion, const Valor& anima) {
                if (!anima) PonEntrada(animacion, ppEffectNone);
            });
    modelo["ActionSetting"]
        .Propiedades({{"Action", ppActionNone},
                      {"ActionVerb", ""},
                      {"AnimateAction", msoFalse},
                      {"Run", ""},
                      {"SlideShowName", ""},
                      {"ShowandReturn", msoFalse}})
        .Hijo("Hyperlink", "Hyperlink")
        .Hijo("SoundEffect", "SoundEffect");
    modelo["Hyperlink"].Propiedades({{"Address", ""},
                                     {"SubAddress", ""},
                                     {"ScreenTip", ""},
                                     {"EmailSubject", ""},
                                     {"ShowandReturn", msoFalse}});
    modelo["Shape"]
        .Hijo("AnimationSettings", "AnimationSettings")
        .Hijo("_alHacerClic", "ActionSetting")
        .Hijo("_alPasar", "ActionSetting")
        .Calculada("ActionSettings",
                   [](Nodo& forma) { return forma.Vista("ActionSettings")->Ref(); });
    // A shape's or a text's two actions, by PpMouseActivation.
    modelo["ActionSettings"]
        .Metodo("Item", {"Index"},
                [](Nodo& acciones, const Llamada& llamada) -> Valor {
                    const int gesto = llamada["Index"];
                    if (gesto != ppMouseClick && gesto != ppMouseOver)
                        throw EnteroFueraDeIntervalo();
                    Nodo& duenio = acciones.Padre();
                    if (duenio.clase().nombre != "Shape") return AccionDelTexto(duenio, gesto);
                    return duenio.Hijo(gesto == ppMouseOver ? "_alPasar" : "_alHacerClic").Ref();
                })
        .Predeterminado("Item");
}

Valor AgregaPersonalizada(Nodo& personalizadas, const Llamada& llamada) {
    Matriz ids = llamada["safeArrayOfSlideIDs"].Elementos();
    Nodo& personalizada = personalizadas.Agrega();
    personalizada["Name"] = llamada["Name"];
    personalizada["Count"] = std::ssize(ids);
    ids.insert(ids.begin(), 0);  // PowerPoint hands the ids back from index 1.
    personalizada["SlideIDs"] = ids;
    return personalizada.Ref();
}

void DefinePersonalizadas(Modelo& modelo) {
    modelo["Presentation"].Hijo("SlideShowSettings", "SlideShowSettings");
    modelo["SlideShowSettings"].Hijo("NamedSlideShows", "NamedSlideShows");
    modelo["NamedSlideShows"]
        .ColeccionDe("NamedSlideShow", EnteroFueraDeIntervalo())
        .Metodo("Add", {"Name", "safeArrayOfSlideIDs"}, AgregaPersonalizada);
    modelo["NamedSlideShow"].Constantes({{"Name", ""}, {"Count", 0}, {"SlideIDs", Valor()}});
}

// A stroke drawn during the show and kept at its end.
void TrazaConLaPluma(Nodo&, const Llamada& llamada) {
    Nodo& formas = NodoDe(llamada["Diapositiva"]).Hijo("Shapes");
    Nodo& trazo = AgregaForma(formas, msoInkComment, "Ink", llamada);
    trazo["AutoShapeType"] = msoShapeMixed;
    Nodo& linea = trazo.Hijo("Line");
    linea["Weight"] = 1.5f;
    linea["InsetPen"] = msoTriStateMixed;
    linea.Hijo("ForeColor").Guarda("RGB", llamada["Color"]);
}

void DibujaAManoAlzada(Nodo&, const Llamada& llamada) {
    Nodo& formas = NodoDe(llamada["Diapositiva"]).Hijo("Shapes");
    AgregaForma(formas, msoFreeform, "Freeform", llamada)["AutoShapeType"] = msoShapeNotPrimitive;
}

}  // namespace

void DefineProyeccion(Modelo& modelo) {
    DefineTransiciones(modelo);
    DefineAnimacionesYAcciones(modelo);
    DefinePersonalizadas(modelo);
    modelo["Candidato"]
        .Orden("TrazaConLaPluma", {"Diapositiva", "Color", "Left", "Top", "Width", "Height"},
               TrazaConLaPluma)
        .Orden("DibujaAManoAlzada", {"Diapositiva", "Left", "Top", "Width", "Height"},
               DibujaAManoAlzada);
}

}  // namespace velmora::office::powerpoint

// What only counts while the show runs: transitions, animations, actions, ink and custom shows.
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

void DefineAnimacionesYAcciones(Modelo& modelo) {
    modelo["AnimationSettings"]
        .Propiedades({{"EntryEffect", ppEffectNone}})
        .Calculada(
            "Animate",
            [](Nodo& animacion) {
                return animacion["EntryEffect"] == ppEffectNone ? msoFalse : msoTrue;
            },
            [](Nodo& animacion, const Valor& anima) {
                if (!anima) animacion["EntryEffect"] = ppEffectNone;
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

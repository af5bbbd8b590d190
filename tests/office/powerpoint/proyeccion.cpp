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
    // The two bracketed names are states, not files, so they are stored as given and read back
    // unchanged. For example "[Detener sonido anterior]" leaves Type at 1 and that same text in
    // Name.
    if (nombre == "[Sin sonido]" || nombre == "[Detener sonido anterior]") {
        sonido["Type"] = nombre == "[Sin sonido]" ? ppSoundNone : ppSoundStopPrevious;
        sonido["Name"] = nombre;
        return;
    }
    // Looked up before anything is written, so an unlisted name throws and leaves the sound as it
    // was. A listed one reads back as its file: writing "Aplausos" stores "applause.wav".
    const auto archivo = kSonidos.find(nombre.Texto());
    if (archivo == kSonidos.end()) throw FueraDeIntervalo();
    sonido["Type"] = ppSoundFile;
    sonido["Name"] = archivo->second;
}

// The SoundEffect class set up here is also a child of EffectInformation and ActionSetting, so a
// change to its naming rules reaches transitions, animations and actions alike.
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
            // Both fields are written directly instead of through EligeSonido, so an imported file
            // need not be one of the list.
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
// The upper bound for an effect type that a caller may ask for or write; AgregaEfectoPedido and
// the EffectType writer both check against it.
constexpr int msoAnimEffectLast = 149;
constexpr int msoAnimTriggerOnPageClick = 1;
constexpr int msoAnimTriggerWithPrevious = 2;
constexpr int msoAnimTriggerAfterPrevious = 3;
constexpr int msoAnimTriggerOnShapeClick = 4;
constexpr int msoAnimEffectRestartAlways = 1;
constexpr int msoAnimDirectionNone = 0;
constexpr int msoAnimDirectionCycleCounterclockwise = 44;
constexpr int msoAnimateLevelNone = 0;
constexpr int msoAnimateTextByAllLevels = 1;
constexpr int msoAnimateTextByFifthLevel = 6;
constexpr int msoAnimAfterEffectDim = 1;
constexpr int msoAnimAfterEffectHideOnNextClick = 3;
constexpr int msoAnimTextUnitEffectByParagraph = 0;
constexpr int msoAnimTextUnitEffectByCharacter = 1;
constexpr int msoAnimTextUnitEffectByWord = 2;
constexpr int msoAnimAfterEffectNone = 0;
constexpr int msoAnimAfterEffectHide = 2;
constexpr int ppAnimateLevelNone = 0;
constexpr int ppAnimateByFifthLevel = 5;
constexpr int ppAnimateByAllLevels = 16;
constexpr int ppAnimateByParagraph = 0;
constexpr int ppAnimateByWord = 1;
constexpr int ppAnimateByCharacter = 2;
constexpr int ppAfterEffectNothing = 0;
constexpr int ppAfterEffectHide = 1;
constexpr int ppAfterEffectDim = 2;
constexpr int ppAfterEffectHideOnClick = 3;

// An effect of the animation pane, and the PpEntryEffect that the older members name it by.
struct Entrada {
    // The rows are searched both ways: by antigua in PonEntrada and DireccionDe, by the pair of
    // efecto and direccion in EntradaDe. Both are unique in the table, and a new row must keep
    // them so, because each search stops at the first match.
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

// The older members look for a shape's effects in this sequence alone, so what an interactive
// sequence holds does not show in AnimationSettings.
Nodo& SecuenciaDe(Nodo& diapositiva) { return diapositiva.Hijo("TimeLine").Hijo("MainSequence"); }

// A shape's parent is its Shapes collection and that one's parent is the owner. Where the owner is
// not a Slide, the older members use no sequence and keep their value on the AnimationSettings
// node.
bool EnDiapositiva(Nodo& forma) { return forma.Padre().Padre().clase().nombre == "Slide"; }

// An effect knows its shape by a number that the shape keeps through moves and renames.
int NumeroDeAnimacion(Nodo& forma) {
    // The number is given on first need and then kept. The counter belongs to the presentation and
    // only grows here, so a later shape does not get the number of a deleted one, whose leftover
    // effects would otherwise attach to it.
    if (!forma.Tiene("_animacion")) {
        Valor& numeradas = forma.Ancestro("Presentation")["_animadas"];
        numeradas = numeradas.Entero() + 1;
        forma["_animacion"] = numeradas;
    }
    return forma["_animacion"];
}

// The test for the number comes first so that a shape that was never numbered matches no effect.
bool Anima(Nodo& efecto, Nodo& forma) {
    return forma.Tiene("_animacion") && forma["_animacion"] == efecto["_forma"];
}

Nodo& FormasDeLaSecuencia(Nodo& secuencia) { return secuencia.Ancestro("Slide").Hijo("Shapes"); }

// An interactive sequence is an element of the Sequences collection, while the main one hangs
// directly from the TimeLine; the parent's class is what tells them apart.
bool EsInteractiva(Nodo& secuencia) { return secuencia.Padre().clase().nombre == "Sequences"; }

Nodo* FormaDe(Nodo& efecto) {
    for (const auto& forma : FormasDeLaSecuencia(efecto.Padre()).elementos) {
        if (Anima(efecto, *forma)) return forma.get();
    }
    return nullptr;
}

// Deleting a shape takes its effects with it.
Nodos EfectosDe(Nodo& secuencia) {
    // Orphans are dropped when the sequence is read, not when the shape is deleted, so code that
    // counts or walks effects should come through here and not use elementos directly. The loop
    // runs over a copy because Retira changes the list. The result is a copy too, which lets
    // callers remove effects while they iterate.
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

// The effects made together, as one effect built by paragraphs is, share a number.
void NumeraGrupo(Nodo& efecto) {
    Valor& numerados = efecto.Ancestro("Presentation")["_grupos"];
    numerados = numerados.Entero() + 1;
    efecto["_grupo"] = numerados;
}

// Writes the fields without checking the type: callers validate it first, and PonEntrada passes 0
// on purpose for an older effect that the table lacks. A position of 0 means at the end. The new
// effect starts as a group of its own.
Nodo& AgregaEfecto(Nodo& secuencia, Nodo& forma, int tipo, int posicion) {
    Nodo& efecto = secuencia.Agrega(posicion);
    efecto["_forma"] = NumeroDeAnimacion(forma);
    efecto["EffectType"] = tipo;
    NumeraGrupo(efecto);
    return efecto;
}

// Members come in sequence order, so front() is the earliest even when the effect passed in is a
// later paragraph. They need not be next to each other, as a move can separate them.
Nodos GrupoDe(Nodo& efecto) {
    Nodos grupo;
    for (const auto& otro : EfectosDe(efecto.Padre())) {
        if ((*otro)["_grupo"] == efecto["_grupo"]) grupo.push_back(otro);
    }
    return grupo;
}

// The paragraphs that start together: one of the level or above, and those below it that follow.
std::vector<std::vector<int>> BloquesDe(const std::vector<int>& niveles, int nivel) {
    // The pane's levels count from 2 for the first, hence the minus one; by all levels, 9 lets
    // each paragraph open its own block. With levels 1, 2, 2, 1 and nivel 2, hasta is 1 and the
    // blocks are {1, 2, 3} and {4}.
    const int hasta = nivel == msoAnimateTextByAllLevels ? 9 : nivel - 1;
    std::vector<std::vector<int>> bloques;
    for (int parrafo = 1; parrafo <= std::ssize(niveles); ++parrafo) {
        // The first paragraph opens a block whatever its depth, so back() has something to add to.
        // Levels 2, 1 with hasta 1 give {1} and {2}.
        if (bloques.empty() || niveles[parrafo - 1] <= hasta) bloques.emplace_back();
        bloques.back().push_back(parrafo);
    }
    return bloques;
}

// Built by paragraphs, an effect becomes one per paragraph. Each block starts as the effect did
// and its deeper paragraphs go with it; all at once, every paragraph goes with the first. In
// reverse, the blocks run from the last. Charts and diagrams are not built by parts here.
Nodo& ConstruyePorNiveles(Nodo& efecto, const Valor& nivel) {
    // This and the check for text below come before the first removal, so a refused level leaves
    // the sequence whole. AgregaEfectoPedido relies on that to take its own effect out after a
    // failure.
    if (nivel < msoAnimateLevelNone || nivel > msoAnimateTextByFifthLevel) {
        throw EnteroFueraDeIntervalo();
    }
    Nodo& secuencia = efecto.Padre();
    const Nodos grupo = GrupoDe(efecto);
    // The group's first effect is the mould for the rest, since it holds the original trigger;
    // later paragraphs may have been changed to start with the previous one. Its copies carry the
    // same group number, which is what keeps them one effect for GrupoDe.
    const auto molde = grupo.front()->Clona();
    const std::vector<int> niveles = NivelesDe(*FormaDe(*grupo.front()));
    // A shape without paragraphs can only be animated as a whole.
    if (nivel != msoAnimateLevelNone && niveles.empty()) throw EnteroFueraDeIntervalo();
    Nodo& informacion = molde->Hijo("EffectInformation");
    informacion["BuildByLevelEffect"] = nivel;
    // Paragraph 0 stands for the whole shape, so going back to no levels replaces the group with a
    // single effect.
    std::vector<std::vector<int>> bloques = {{0}};
    if (nivel != msoAnimateLevelNone) bloques = BloquesDe(niveles, nivel);
    // Only the order of the blocks turns round; inside each one the paragraphs still run forward.
    // {1, 2, 3}, {4} becomes {4}, {1, 2, 3}, so the text under a heading still follows it.
    if (informacion["AnimateTextInReverse"]) std::ranges::reverse(bloques);
    // Taken before the removal, and still right after it, because the other members of the group
    // all stand later than the first.
    int lugar = grupo.front()->Indice();
    // The vector grupo keeps the removed effects alive until the return. That matters because
    // nivel may refer to a value inside one of them, as it does when PonAlReves calls.
    for (const auto& viejo : grupo) viejo->Retira();
    Nodo* primero = nullptr;
    for (const auto& bloque : bloques) {
        for (const int parrafo : bloque) {
            // Past the end, the place is given as 0. With A, X, B and X built into two, X leaves
            // A, B and the new ones go in at 2 and 3, before B. With A, X the place 2 is beyond
            // the one effect left, so the new ones are appended.
            const bool alFinal = lugar > std::ssize(secuencia.elementos);
            Nodo& nuevo = secuencia.Inserta(molde->Clona(), alFinal ? 0 : lugar);
            ++lugar;
            nuevo["Paragraph"] = parrafo;
            // The very first effect keeps the mould's trigger, and so does the first paragraph of
            // each later block, unless all levels start at once. For {1, 2, 3}, {4} with a click
            // trigger, 1 and 4 wait for a click while 2 and 3 go with the one before.
            const bool conElAnterior =
                primero && (parrafo != bloque.front() || nivel == msoAnimateTextByAllLevels);
            if (conElAnterior) nuevo.Hijo("Timing")["TriggerType"] = msoAnimTriggerWithPrevious;
            if (!primero) primero = &nuevo;
        }
    }
    return *primero;
}

// A setting of the whole effect, however many paragraphs it is built of.
Nodo& PonEnElGrupo(Nodo& efecto, const std::string& dato, const Valor& valor) {
    // The values are written raw, so the callers check them first. The result is the group's first
    // effect, which may not be the one the caller passed.
    const Nodos grupo = GrupoDe(efecto);
    for (const auto& parte : grupo) parte->Hijo("EffectInformation")[dato] = valor;
    return *grupo.front();
}

// What the older members read is the shape's first effect, by its older name.
Valor EntradaDe(Nodo& animacion) {
    Nodo& forma = animacion.Padre();
    // Off a slide there is no effect to read, so the answer is the value that PonEntrada left on
    // this node, or none.
    if (!EnDiapositiva(forma)) {
        return animacion.Tiene("_entrada") ? animacion["_entrada"] : Valor(ppEffectNone);
    }
    Nodo* efecto = PrimerEfectoDe(forma);
    if (!efecto) return ppEffectNone;
    // An older value that was written is returned as it was, which also covers values that the
    // table does not know. It is forgotten when the type or the direction changes, and from then
    // on the table decides.
    if (efecto->Tiene("_entrada")) return (*efecto)["_entrada"];
    Nodo& parametros = efecto->Hijo("EffectParameters");
    const Valor direccion =
        parametros.Tiene("Direction") ? parametros["Direction"] : Valor(msoAnimDirectionNone);
    // Type and direction must both match. A fly-in with direction 1 reads as 3330; a fly-in whose
    // direction was never set is looked up with none, matches no row and ends in the error below.
    for (const Entrada& entrada : kEntradas) {
        if (entrada.efecto == (*efecto)["EffectType"] && entrada.direccion == direccion) {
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
    // Every effect of the shape in the main sequence goes, including all the paragraphs of a built
    // one. With ppEffectNone that is the whole job.
    for (const auto& efecto : EfectosDe(secuencia)) {
        if (Anima(*efecto, forma)) efecto->Retira();
    }
    if (antigua == ppEffectNone) return;
    // A value outside the table is still accepted: the effect gets type 0 and keeps the value in
    // _entrada, so it reads back the same. The row's direction is not copied to the effect,
    // because DireccionDe finds it again through _entrada.
    const auto entrada = std::ranges::find(kEntradas, antigua.Entero(), &Entrada::antigua);
    Nodo& efecto =
        AgregaEfecto(secuencia, forma, entrada == std::end(kEntradas) ? 0 : entrada->efecto, 0);
    efecto["_entrada"] = antigua;
}

// A shape of the sequence's slide.
Nodo& FormaDeLaDiapositiva(Nodo& secuencia, const Valor& forma) {
    Nodo& nodo = NodoDe(forma);
    // Compares the nodes themselves, so a shape from another slide is refused, and so is one whose
    // parent is some other collection than this slide's Shapes.
    if (&nodo.Padre() != &FormasDeLaSecuencia(secuencia)) throw EnteroFueraDeIntervalo();
    return nodo;
}

// Index -1 is after the last.
int PosicionPedida(Nodo& secuencia, const Llamada& llamada) {
    // Translates the caller's position to the one that Agrega and Inserta take, where 0 is the
    // end. With three effects, 1 to 4 and -1 are accepted; 0 is refused, so it cannot slip through
    // as an append.
    const int posicion = llamada.O("Index", -1);
    if (posicion == -1) return 0;
    if (posicion < 1 || posicion > std::ssize(EfectosDe(secuencia)) + 1) {
        throw EnteroFueraDeIntervalo();
    }
    return posicion;
}

Nodo& AgregaEfectoPedido(Nodo& secuencia, const Valor& forma, const Llamada& llamada, int disparo) {
    Nodo& animada = FormaDeLaDiapositiva(secuencia, forma);
    const int tipo = llamada["EffectId"];
    // The shape, the type and the position are all checked before the effect is created, so these
    // failures leave nothing behind.
    if (tipo < 1 || tipo > msoAnimEffectLast) throw EnteroFueraDeIntervalo();
    Nodo& efecto = AgregaEfecto(secuencia, animada, tipo, PosicionPedida(secuencia, llamada));
    Nodo* primero = nullptr;
    // The trigger and the level are tried with the effect already in the sequence, since building
    // needs its parent and its shape. If either is refused, the effect is taken out again and the
    // caller gets the error. On success the original has been replaced, so only primero may be
    // used afterwards.
    if (const auto error = Intenta([&] {
            efecto.Hijo("Timing").Ref().Pon("TriggerType", disparo);
            primero = &ConstruyePorNiveles(efecto, llamada.O("Level", msoAnimateLevelNone));
        })) {
        efecto.Retira();
        throw *error;
    }
    return *primero;
}

Valor AgregaEfectoDelPanel(Nodo& secuencia, const Llamada& llamada) {
    const int disparo = llamada.O("Trigger", msoAnimTriggerOnPageClick);
    return AgregaEfectoPedido(secuencia, llamada["Shape"], llamada, disparo).Ref();
}

// An interactive sequence starts on a click on its trigger shape. Media bookmarks are not
// modelled, and the main sequence has no trigger.
Valor AgregaEfectoConDisparador(Nodo& secuencia, const Llamada& llamada) {
    // The sequence must be interactive and the trigger must be the click on a shape; either one
    // alone is not enough.
    if (!EsInteractiva(secuencia) || llamada["Trigger"] != msoAnimTriggerOnShapeClick) {
        throw EnteroFueraDeIntervalo();
    }
    Nodo& disparador = FormaDeLaDiapositiva(secuencia, llamada["PTriggerShape"]);
    Nodo& efecto =
        AgregaEfectoPedido(secuencia, llamada["PShape"], llamada, msoAnimTriggerOnShapeClick);
    // Written last, so a refused effect does not change the sequence's trigger. The trigger shape
    // is numbered like an animated one, though it may have no effect of its own.
    secuencia["_disparador"] = NumeroDeAnimacion(disparador);
    return efecto.Ref();
}

Valor ClonaEfecto(Nodo& secuencia, const Llamada& llamada) {
    Nodo& original = NodoDe(llamada["Effect"]);
    // The copy keeps the number of its shape, which is searched for among the shapes of the
    // sequence's own slide, so the original must come from that slide. It may come from another
    // sequence of it.
    if (&original.Ancestro("Slide") != &secuencia.Ancestro("Slide")) {
        throw EnteroFueraDeIntervalo();
    }
    Nodo& copia = secuencia.Inserta(original.Clona(), PosicionPedida(secuencia, llamada));
    // The copy would otherwise share the original's group, and a setting or a rebuild of one would
    // reach the other.
    NumeraGrupo(copia);
    return copia.Ref();
}

Nodo& EfectoDeLaSecuencia(Nodo& secuencia, const Llamada& llamada) {
    Nodo& efecto = NodoDe(llamada["Effect"]);
    if (&efecto.Padre() != &secuencia) throw EnteroFueraDeIntervalo();
    return efecto;
}

bool PorParrafos(Nodo& efecto) {
    return efecto.Hijo("EffectInformation")["BuildByLevelEffect"] != msoAnimateLevelNone;
}

// Dimming takes a colour, which only the sequence's method gives.
Nodo& PonDespues(Nodo& efecto, const Valor& despues) {
    // Accepts 0, 2 and 3. The older AfterEffect member also ends here, so writing ppAfterEffectDim
    // through it becomes 1 and is refused.
    if (despues < 0 || despues > msoAnimAfterEffectHideOnNextClick ||
        despues == msoAnimAfterEffectDim) {
        throw EnteroFueraDeIntervalo();
    }
    return PonEnElGrupo(efecto, "AfterEffect", despues);
}

Nodo& PonFondo(Nodo& efecto, const Valor& fondo) {
    if (!PorParrafos(efecto)) throw EnteroFueraDeIntervalo();
    return PonEnElGrupo(efecto, "AnimateBackground", fondo ? msoTrue : msoFalse);
}

Nodo& PonAlReves(Nodo& efecto, const Valor& inverso) {
    if (!PorParrafos(efecto)) throw EnteroFueraDeIntervalo();
    // The flag has to be stored before the rebuild, because ConstruyePorNiveles reads it from the
    // mould. The rebuild replaces the effects, so its result is returned and not primero.
    Nodo& primero = PonEnElGrupo(efecto, "AnimateTextInReverse", inverso ? msoTrue : msoFalse);
    return ConstruyePorNiveles(primero, primero.Hijo("EffectInformation")["BuildByLevelEffect"]);
}

Nodo& PonUnidad(Nodo& efecto, const Valor& unidad) {
    // Words and characters need text, so a shape without paragraphs is refused.
    if (unidad < 0 || unidad > msoAnimTextUnitEffectByWord || NivelesDe(*FormaDe(efecto)).empty()) {
        throw EnteroFueraDeIntervalo();
    }
    return PonEnElGrupo(efecto, "TextUnitEffect", unidad);
}

// A colour of the older colour schemes is not modelled.
Valor ConvierteDespues(Nodo& secuencia, const Llamada& llamada) {
    Nodo& efecto = EfectoDeLaSecuencia(secuencia, llamada);
    if (llamada.Tiene("DimSchemeColor")) throw EnteroFueraDeIntervalo();
    // Dimming without a colour also goes to PonDespues, which refuses it; past this point there is
    // a colour to apply.
    if (llamada["After"] != msoAnimAfterEffectDim || !llamada.Tiene("DimColor")) {
        return PonDespues(efecto, llamada["After"]).Ref();
    }
    // Each paragraph's effect has its own Dim colour, so all of the group are coloured, and before
    // the setting changes: a refused colour leaves AfterEffect as it was.
    for (const auto& parte : GrupoDe(efecto)) {
        parte->Hijo("EffectInformation").Hijo("Dim").Ref().Pon("RGB", llamada["DimColor"]);
    }
    return PonEnElGrupo(efecto, "AfterEffect", msoAnimAfterEffectDim).Ref();
}

// A sequence's method that changes one of its effects by one argument.
Funcion Convierte(const std::string& argumento, Nodo& (*cambia)(Nodo&, const Valor&)) {
    // The lambda copies the argument's name and the function pointer, as it is called long after
    // Convierte has returned. It answers with the effect that cambia returns, since a rebuild may
    // have replaced the one passed in.
    return [=](Nodo& secuencia, const Llamada& llamada) {
        return cambia(EfectoDeLaSecuencia(secuencia, llamada), llamada[argumento]).Ref();
    };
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
    // The count is raised before it is compared, so the effect that waits for the click is itself
    // the answer. With triggers click, with, click, asking for 2 gives the third effect. Asking
    // for 0 gives an empty object, because the first effect already waits for a click.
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
    // Checked while the effect is still in its place, so a refusal moves nothing. In A, B, C,
    // moving A to 2 leaves B, C and then puts it second: B, A, C.
    if (posicion < 1 || posicion > std::ssize(EfectosDe(secuencia))) throw EnteroFueraDeIntervalo();
    secuencia.Inserta(efecto.Retira(), posicion);
}

void MueveJunto(Nodo& efecto, const Llamada& llamada, int despues) {
    Nodo& otro = NodoDe(llamada["Effect"]);
    if (&otro.Padre() != &efecto.Padre() || &otro == &efecto) throw EnteroFueraDeIntervalo();
    Nodo& secuencia = otro.Padre();
    // Taken out before the other's index is read, because its removal can shift that index. In A,
    // B, C, moving A after B leaves B at 1, so A goes in at 2. An effect cannot be placed beside
    // itself, as it would no longer be there to measure from.
    const auto retirado = efecto.Retira();
    const bool alFinal = despues && otro.Indice() == std::ssize(secuencia.elementos);
    secuencia.Inserta(retirado, alFinal ? 0 : otro.Indice() + despues);
}

Valor AgregaSecuencia(Nodo& secuencias, const Llamada& llamada) {
    const int posicion = llamada.O("Index", -1);
    // The same convention as for effects: -1 goes to the end as 0, and otherwise the place runs
    // from 1 to one past the last.
    if (posicion != -1 && (posicion < 1 || posicion > std::ssize(secuencias.elementos) + 1)) {
        throw EnteroFueraDeIntervalo();
    }
    return secuencias.Agrega(posicion == -1 ? 0 : posicion).Ref();
}

// The trigger shape is its interactive sequence's, and shared by all of its effects.
Valor FormaQueDispara(Nodo& tiempo) {
    // The timing's parent is the effect, and the effect's parent is the sequence where the trigger
    // is stored.
    Nodo& secuencia = tiempo.Padre().Padre();
    if (!EsInteractiva(secuencia) || !secuencia.Tiene("_disparador")) {
        throw EnteroFueraDeIntervalo();
    }
    for (const auto& forma : FormasDeLaSecuencia(secuencia).elementos) {
        if (forma->Tiene("_animacion") && (*forma)["_animacion"] == secuencia["_disparador"]) {
            return forma->Ref();
        }
    }
    // The sequence still has a number, but its shape is no longer on the slide. Unlike an effect,
    // the sequence is not removed for that.
    throw Error(kSeRequiereObjeto);
}

void PonFormaQueDispara(Nodo& tiempo, const Valor& forma) {
    Nodo& secuencia = tiempo.Padre().Padre();
    if (!EsInteractiva(secuencia)) throw EnteroFueraDeIntervalo();
    // Stored on the sequence, so writing it through one effect's timing changes the trigger of all
    // the effects there.
    secuencia["_disparador"] = NumeroDeAnimacion(FormaDeLaDiapositiva(secuencia, forma));
}

// What the older members knew of an effect's direction, or what was set; effects without a
// direction have none. The default direction of the others is not known.
Valor DireccionDe(Nodo& parametros) {
    if (parametros.Tiene("Direction")) return parametros["Direction"];
    Nodo& efecto = parametros.Padre();
    // An effect made by PonEntrada answers from the row of its older value: 3329 gives direction 4
    // although none was stored.
    if (efecto.Tiene("_entrada")) {
        const auto entrada =
            std::ranges::find(kEntradas, efecto["_entrada"].Entero(), &Entrada::antigua);
        if (entrada == std::end(kEntradas)) throw EnteroFueraDeIntervalo();
        return entrada->direccion;
    }
    // Without a stored value, just the types whose row has no direction can answer: appear,
    // dissolve and fade. The others throw, so as not to invent a default.
    for (const Entrada& entrada : kEntradas) {
        if (entrada.efecto == efecto["EffectType"] && entrada.direccion == msoAnimDirectionNone) {
            return msoAnimDirectionNone;
        }
    }
    throw EnteroFueraDeIntervalo();
}

// Which effects take an amount, a size, a font or a second colour is not known: each reads what
// was written to it, and nothing before.
void DefineParametros(Modelo& modelo) {
    Clase& parametros =
        modelo["EffectParameters"]
            .Constantes({{"Direction", msoAnimDirectionNone},
                         {"Amount", 0.0f},
                         {"Size", 0.0f},
                         {"FontName", ""},
                         {"Relative", msoFalse}})
            .Hijo("Color2", "ColorFormat")
            .Calculada("Direction", DireccionDe, [](Nodo& nodo, const Valor& valor) {
                if (valor < msoAnimDirectionNone || valor > msoAnimDirectionCycleCounterclockwise) {
                    throw EnteroFueraDeIntervalo();
                }
                nodo.Guarda("Direction", valor);
                // The older name included the old direction, so it has to go. After 3329, writing
                // direction 1 makes EntryEffect read 3330 from the table; with the name kept it
                // would still read 3329.
                nodo.Padre().Olvida("_entrada");
            });
    // The name is copied into both lambdas because they outlive the loop.
    for (const std::string dato : {"Amount", "Size", "FontName", "Relative"}) {
        parametros.Calculada(
            dato,
            [dato](Nodo& nodo) {
                if (!nodo.Tiene(dato)) throw EnteroFueraDeIntervalo();
                return nodo[dato];
            },
            [dato](Nodo& nodo, const Valor& valor) { nodo.Guarda(dato, valor); });
    }
    modelo["EffectInformation"]
        .Constantes({{"AfterEffect", 0},
                     {"AnimateBackground", msoFalse},
                     {"AnimateTextInReverse", msoFalse},
                     {"BuildByLevelEffect", msoAnimateLevelNone},
                     {"TextUnitEffect", 0}})
        .Hijo("Dim", "ColorFormat")
        .Hijo("SoundEffect", "SoundEffect")
        // Media is not modelled.
        .Calculada("PlaySettings", [](Nodo&) -> Valor { throw EnteroFueraDeIntervalo(); });
}

void DefineLineaDeTiempo(Modelo& modelo) {
    modelo["Slide"].Hijo("TimeLine", "TimeLine");
    modelo["TimeLine"].Hijo("MainSequence", "Sequence").Hijo("InteractiveSequences", "Sequences");
    modelo["Sequences"]
        .ColeccionDe("Sequence", EnteroFueraDeIntervalo())
        .Metodo("Add", {"Index"}, AgregaSecuencia);
    // The collection is given EfectosDe as its list, so effects whose shape was deleted are
    // dropped here as well. The changing methods mostly go through Convierte, which first checks
    // that the effect belongs to this sequence.
    modelo["Sequence"]
        .ColeccionDe("Effect", EnteroFueraDeIntervalo(), EfectosDe)
        .Metodo("AddEffect", {"Shape", "EffectId", "Level", "Trigger", "Index"},
                AgregaEfectoDelPanel)
        .Metodo("AddTriggerEffect",
                {"PShape", "EffectId", "Trigger", "PTriggerShape", "Bookmark", "Level"},
                AgregaEfectoConDisparador)
        .Metodo("Clone", {"Effect", "Index"}, ClonaEfecto)
        .Metodo("ConvertToBuildLevel", {"Effect", "Level"}, Convierte("Level", ConstruyePorNiveles))
        .Metodo("ConvertToAfterEffect", {"Effect", "After", "DimColor", "DimSchemeColor"},
                ConvierteDespues)
        .Metodo("ConvertToAnimateBackground", {"Effect", "AnimateBackground"},
                Convierte("AnimateBackground", PonFondo))
        .Metodo("ConvertToAnimateInReverse", {"Effect", "AnimateInReverse"},
                Convierte("AnimateInReverse", PonAlReves))
        .Metodo("ConvertToTextUnitEffect", {"Effect", "UnitEffect"},
                Convierte("UnitEffect", PonUnidad))
        .Metodo("FindFirstAnimationFor", {"Shape"}, PrimeraAnimacionDe)
        .Metodo("FindFirstAnimationForClick", {"Click"}, PrimeraDelClic);
    DefineParametros(modelo);
    modelo["Effect"]
        .Propiedades({{"EffectType", msoAnimEffectAppear}, {"Exit", msoFalse}})
        .Constantes({{"Paragraph", 0}})
        .Hijo("Timing", "Timing")
        .Hijo("EffectInformation", "EffectInformation")
        .Hijo("EffectParameters", "EffectParameters")
        .Calculada(
            "Paragraph", [](Nodo& efecto) { return efecto["Paragraph"]; },
            [](Nodo& efecto, const Valor& parrafo) {
                Nodo* forma = FormaDe(efecto);
                // Paragraphs count from 1 and 0 is the whole shape, so a shape with three
                // paragraphs takes 0 to 3, and one without text just 0.
                if (!forma || parrafo < 0 || parrafo > std::ssize(NivelesDe(*forma))) {
                    throw EnteroFueraDeIntervalo();
                }
                efecto.Guarda("Paragraph", parrafo);
            })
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
                        // The older value and the direction belonged to the previous type. Keeping
                        // the first would make EntryEffect name the old effect, and keeping the
                        // second could pair the new type with a direction from another.
                        efecto.Olvida("_entrada");
                        efecto.Hijo("EffectParameters").Olvida("Direction");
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
        .Calculada("TriggerShape", FormaQueDispara, PonFormaQueDispara)
        .AlEscribir("TriggerType",
                    [](Nodo& tiempo, const Valor& tipo) {
                        // Only an interactive sequence starts on a shape's click.
                        const int ultimo = EsInteractiva(tiempo.Padre().Padre())
                                               ? msoAnimTriggerOnShapeClick
                                               : msoAnimTriggerAfterPrevious;
                        // The bound depends on where the effect lives: 4, the click on a shape, is
                        // accepted in an interactive sequence and refused in the main one.
                        if (tipo.Entero() < 0 || tipo.Entero() > ultimo) {
                            throw EnteroFueraDeIntervalo();
                        }
                        tiempo.Guarda("TriggerType", tipo);
                    })
        .AlEscribir("Duration",
                    [](Nodo& tiempo, const Valor& segundos) {
                        // A duration must be above zero, whereas the delay below may be zero.
                        if (segundos.Numero() <= 0) throw EnteroFueraDeIntervalo();
                        tiempo.Guarda("Duration", segundos);
                    })
        .AlEscribir("TriggerDelayTime", [](Nodo& tiempo, const Valor& segundos) {
            if (segundos.Numero() < 0) throw EnteroFueraDeIntervalo();
            tiempo.Guarda("TriggerDelayTime", segundos);
        });
}

// A setting of the older members, and the pane's that it is, by their values.
struct Ajuste {
    const char* miembro;
    const char* dato;
    std::vector<std::pair<int, int>> valores;  // The older value and the pane's; none: the same.
    Nodo& (*cambia)(Nodo&, const Valor&);
};
// By the first to the fifth level, the pane counts from 2.
std::vector<std::pair<int, int>> NivelesAntiguos() {
    // Gives the pairs 0 to 0, 16 to 1, and 1 to 5 shifted up to 2 to 6. The order does not matter,
    // since Traduce looks for an exact match.
    std::vector<std::pair<int, int>> niveles = {{ppAnimateLevelNone, msoAnimateLevelNone},
                                                {ppAnimateByAllLevels, msoAnimateTextByAllLevels}};
    for (int nivel = 1; nivel <= ppAnimateByFifthLevel; ++nivel)
        niveles.push_back({nivel, nivel + 1});
    return niveles;
}

// The two sides number the same choices differently, so the values cannot be passed across
// directly: by word is 1 in the older members and 2 in the pane, and by character the reverse. The
// functions are those behind the sequence's own methods, so both routes keep the same checks.
const Ajuste kAjustes[] = {
    {"TextLevelEffect", "BuildByLevelEffect", NivelesAntiguos(), ConstruyePorNiveles},
    {"TextUnitEffect",
     "TextUnitEffect",
     {{ppAnimateByParagraph, msoAnimTextUnitEffectByParagraph},
      {ppAnimateByWord, msoAnimTextUnitEffectByWord},
      {ppAnimateByCharacter, msoAnimTextUnitEffectByCharacter}},
     PonUnidad},
    {"AfterEffect",
     "AfterEffect",
     {{ppAfterEffectNothing, msoAnimAfterEffectNone},
      {ppAfterEffectHide, msoAnimAfterEffectHide},
      {ppAfterEffectDim, msoAnimAfterEffectDim},
      {ppAfterEffectHideOnClick, msoAnimAfterEffectHideOnNextClick}},
     PonDespues},
    {"AnimateTextInReverse", "AnimateTextInReverse", {}, PonAlReves},
    {"AnimateBackground", "AnimateBackground", {}, PonFondo},
};

// Of the shape's first effect; a shape without one reads the defaults and refuses a change.
Nodo* EfectoDeLaAnimacion(Nodo& animacion) {
    // Off a slide the answer is null, just as for a shape without effects, and the callers treat
    // both alike.
    Nodo& forma = animacion.Padre();
    return EnDiapositiva(forma) ? PrimerEfectoDe(forma) : nullptr;
}

Valor Traduce(const Ajuste& ajuste, const Valor& valor, bool alPanel) {
    // Without pairs the setting is a yes or no, and whatever counts as true becomes msoTrue.
    if (ajuste.valores.empty()) return valor ? msoTrue : msoFalse;
    for (const auto& [antiguo, nuevo] : ajuste.valores) {
        // One table serves both directions. Writing AfterEffect 1 matches the older side and gives
        // 2; reading a stored 2 matches the pane's side and gives 1.
        if (valor == (alPanel ? antiguo : nuevo)) return alPanel ? nuevo : antiguo;
    }
    throw EnteroFueraDeIntervalo();
}

void DefineAjustesAntiguos(Clase& animacion) {
    // The lambdas capture a reference to the element of kAjustes, which lasts as long as the
    // program, and not to something local to the loop.
    for (const Ajuste& ajuste : kAjustes) {
        animacion.Calculada(
            ajuste.miembro,
            [&ajuste](Nodo& nodo) {
                Nodo* efecto = EfectoDeLaAnimacion(nodo);
                // With no effect the setting reads as 0, which each table maps to its older 0 and
                // the yes or no settings turn into msoFalse.
                const Valor valor =
                    efecto ? efecto->Hijo("EffectInformation")[ajuste.dato] : Valor(0);
                return Traduce(ajuste, valor, false);
            },
            [&ajuste](Nodo& nodo, const Valor& valor) {
                Nodo* efecto = EfectoDeLaAnimacion(nodo);
                if (!efecto) throw EnteroFueraDeIntervalo();
                ajuste.cambia(*efecto, Traduce(ajuste, valor, true));
            });
    }
}

void DefineAnimacionesYAcciones(Modelo& modelo) {
    DefineLineaDeTiempo(modelo);
    DefineAjustesAntiguos(modelo["AnimationSettings"]);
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
                // Turning it off removes the shape's effects through PonEntrada; a true value
                // changes nothing.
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
                    // The owner may be a text instead of a shape, and then the action comes from
                    // AccionDelTexto; a shape keeps its two actions as separate children.
                    if (duenio.clase().nombre != "Shape") return AccionDelTexto(duenio, gesto);
                    return duenio.Hijo(gesto == ppMouseOver ? "_alPasar" : "_alHacerClic").Ref();
                })
        .Predeterminado("Item");
}

Valor AgregaPersonalizada(Nodo& personalizadas, const Llamada& llamada) {
    Matriz ids = llamada["safeArrayOfSlideIDs"].Elementos();
    Nodo& personalizada = personalizadas.Agrega();
    personalizada["Name"] = llamada["Name"];
    // Counted before the filler goes in: three ids give a Count of 3 and an array of four, with 0
    // at index 0 and the first id at index 1.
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
    // The drawing goes to the slide passed as an argument; the node that the order is called on is
    // not used. DibujaAManoAlzada works the same way.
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

// The one entry point of this code, which adds its members to classes of the shared model such as
// Slide, Shape and Presentation. The two drawing orders go on Candidato and create the shapes that
// come from drawing by hand.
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

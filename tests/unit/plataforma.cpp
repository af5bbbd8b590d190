/*
 * Checks how recordsets persisted as XML are read, and how the exam's date and voucher are
 * obtained and updated, from the platform's pages or from a local database. The online cases
 * script one answer for the fake network, call the functions on the shared context, and then look
 * at what changed there, at the addresses requested, at the messages and at the log. The offline
 * case swaps the network for a SQLite connection and expects no request at all.
 */
#include "core/plataforma.h"

#include "platform/registros_xml.h"
#include "platform/sqlite.h"
#include "tests/fakes/pagina.h"
#include "tests/unit/con_contexto.h"

namespace velmora {
namespace {

struct EnLinea : ConContexto {
    EnLinea() {
        // The blanks around the 7 must be gone from the query, which is expected to carry u=7.
        ctx.candidato = {.IdUsuario = " 7 ", .UrlPlataforma = "https://p/G/"};
        ctx.examen.IdVoucher = "V-1";
    }

    void Responde(const RespuestaHttp& respuesta) {
        // The answer is captured by value because the fake calls this function after Responde has
        // returned.
        equipo.red.servidor = [respuesta](const std::string&) { return respuesta; };
    }

    std::vector<std::string>& pedidas = equipo.red.pedidas;
};

// The second column's attribute is c1 but its field name comes from rs:name. The second row leaves
// c1 out, which has to read as null, while its empty usu_nom is an empty text.
constexpr char kPaginaDeAdo[] = R"(<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882'
    xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'
    xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>
<s:Schema id='RowsetSchema'>
  <s:ElementType name='row' content='eltOnly'>
    <s:AttributeType name='usu_nom' rs:number='1' rs:nullable='true'>
      <s:datatype dt:type='string' dt:maxLength='50'/>
    </s:AttributeType>
    <s:AttributeType name='c1' rs:name='Fecha alta' rs:number='2'/>
    <s:extends type='rs:rowbase'/>
  </s:ElementType>
</s:Schema>
<rs:data>
  <z:row usu_nom='Peña &amp; O&#x27;Hara' c1='2013-09-19T10:15:02.123000000'/>
  <z:row usu_nom=''/>
</rs:data>
</xml>)";

TEST_CASE("a persisted recordset is read in any of the server's encodings") {
    const std::string pagina = kPaginaDeAdo;
    // The same page as plain UTF-8, UTF-8 with a byte order mark, UTF-16 with its mark, and
    // windows-1252 named in the XML declaration.
    for (const std::string& bytes :
         {pagina, "\xEF\xBB\xBF" + pagina, "\xFF\xFE" + AUtf16(pagina),
          "<?xml version='1.0' encoding='windows-1252'?>\r\n" + AAnsi(pagina)}) {
        const Filas filas = LeeRegistrosXml(bytes);
        REQUIRE(filas.size() == 2);
        CHECK(filas[0]["USU_NOM"].Texto() == "Peña & O'Hara");
        CHECK(filas[0]["Fecha alta"].ComoFecha().Iso() == "2013-09-19 10:15:02");
        CHECK(filas[1]["usu_nom"].Texto() == "");
        CHECK(filas[1]["Fecha alta"].Es<Nulo>());
    }
}

TEST_CASE("anything but a whole recordset is refused") {
    const std::string pagina = kPaginaDeAdo;
    std::vector<std::string> malas = {
        "<html><body>En mantenimiento</body></html>",
        "<xml/>",
        "<!DOCTYPE xml [<!ENTITY e SYSTEM 'file:///c:/boot.ini'>]>" + pagina,
        Reemplaza(pagina, "</rs:data>", "</rs:otro>"),
        Reemplaza(pagina, "&#x27;", "&#x7FFFFFFF;"),
        Reemplaza(std::string(200000, '.'), ".", "<a>")};
    // Every proper prefix, from the empty string to the page without its last character, must fail
    // as a whole instead of giving the rows read so far.
    for (size_t largo = 0; largo < pagina.size(); ++largo) malas.push_back(pagina.substr(0, largo));
    for (const std::string& mala : malas) {
        CAPTURE(mala.size());
        CHECK(ErrorDe([&] { LeeRegistrosXml(mala); }) == kErrorDelProveedor);
    }
}

TEST_CASE_FIXTURE(EnLinea, "the platform's pages get their queries and give date and voucher") {
    // One page serves both readers: the date takes vgetdate, and the voucher takes VID, which
    // replaces V-1 and so appears in the update's query. The 12 seconds are not sent.
    Responde(PaginaCon({{"vgetdate", Fecha{2014, 2, 3, 4, 5, 6}}, {"VID", "V-2"}}));
    ObtenFechaServidor(ctx);
    CHECK(ctx.examen.FechaExamen.Iso() == "2014-02-03 04:05:06");
    CHECK(GetVouXUser(ctx));
    ActualizaResultadoDelVoucher(ctx, EstatusVoucher::ExamenTerminado, 850, 37, 12);
    LeePagina(ctx, "UserVal.asp", {{"usu_con", "a&b #%+ñ"}});
    CHECK(Une(pedidas, "\n") ==
          "https://p/G/FechaServer.asp\n"
          "https://p/G/GetVouXUserNORVANE.asp?u=7&a=002\n"
          "https://p/G/ActualizaVoucher.asp?VID=V-2&VST=2&VR=850&VT=37\n"
          "https://p/G/UserVal.asp?usu_con=a%26b%20%23%25%2B%C3%B1");

    // A page without rows is a regular answer: the voucher is cleared and nothing is logged.
    Responde(Pagina({}));
    CHECK_FALSE(GetVouXUser(ctx));
    CHECK(ctx.examen.IdVoucher == "");
    CHECK(equipo.Bitacora() == "");
}

TEST_CASE_FIXTURE(EnLinea, "a bad page is shown for the date, and only logged for the voucher") {
    SUBCASE("status 500") {
        // The body is a good page, so the status alone has to refuse it.
        Responde({500, PaginaCon({{"vgetdate", "2014-02-03"}, {"VID", 1}}).cuerpo});
    }
    SUBCASE("without the field") { Responde(PaginaCon({{"otro", 1}})); }
    SUBCASE("with a null") { Responde(PaginaCon({{"vgetdate", Nulo{}}, {"VID", Nulo{}}})); }
    SUBCASE("unreachable") {}
    ObtenFechaServidor(ctx);
    CHECK_FALSE(GetVouXUser(ctx));
    // Dated by the workstation, without a time, as the offline edition is.
    CHECK(ctx.examen.FechaExamen == Fecha{2013, 9, 19});
    CHECK(
        Anotado("; 0; No se obtuvo la fecha del servidor: el examen lleva la fecha del equipo, "
                "2013-09-19.; mFuncionesGlobales; "));
    // Unlike an empty page, a failed one leaves the voucher as it was.
    CHECK(ctx.examen.IdVoucher == "V-1");
    REQUIRE(mensajes.size() == 1);
    CHECK(Contiene(mensajes[0].texto, "Haga clic en aceptar") == !equipo.red.servidor);
    CHECK(Anotado("; GetVouXUser; 64; 0"));
    CHECK_FALSE(Anotado("https://"));

    // A date already had is kept.
    ctx.examen.FechaExamen = Fecha{2014, 2, 3};
    ObtenFechaServidor(ctx);
    CHECK(ctx.examen.FechaExamen == Fecha{2014, 2, 3});
}

// An empty answer is asked again up to 11 requests in total, so ten refusals still succeed and
// eleven end in a message. With answers of 20 s a third request is made at 40 s, but no fourth at
// 60 s.
TEST_CASE("a voucher update asks again after an empty answer, within a page's deadline") {
    using enum EstatusVoucher;
    const struct {
        EstatusVoucher estatus;
        RespuestaHttp rechazo;
        size_t rechazos;
        int demoraMs;  // Of each answer.
        size_t pedidas;
        size_t mensajes;
    } casos[] = {{ExamenIniciado, Pagina({}), 10, 0, 11, 0},
                 {ExamenIniciado, Pagina({}), 11, 0, 11, 1},
                 {ExamenTerminado, Pagina({}), 11, 0, 11, 1},
                 {ExamenTerminado, Pagina({}), 11, 20'000, 3, 1},
                 // An error ends it: only the score is worth a word to the candidate.
                 {ExamenIniciado, {500}, 11, 0, 1, 0},
                 {ExamenTerminado, {500}, 2, 0, 1, 1}};
    for (const auto& caso : casos) {
        CAPTURE(&caso - casos);
        // A fresh fixture for each row, so that requests, messages and log start empty.
        EnLinea e;
        e.equipo.red.servidor = [&](const std::string&) {
            e.equipo.reloj.transcurridoMs += caso.demoraMs;
            // The request being answered is already in the list: after 10 refusals the eleventh
            // finds size 11 and gets the good page.
            return e.pedidas.size() <= caso.rechazos ? caso.rechazo : PaginaCon({{"ok", 1}});
        };
        ActualizaResultadoDelVoucher(e.ctx, caso.estatus, 0, 0, 0);
        CHECK(e.pedidas.size() == caso.pedidas);
        CHECK(e.mensajes.size() == caso.mensajes);
        CHECK(e.Anotado("; mFuncionesGlobales; ActualizaResultadoDelVoucher; 64; 0") ==
              (caso.rechazo.estado == 500));
    }
}

TEST_CASE_FIXTURE(ConContexto,
                  "the offline edition finds and updates the voucher in its database") {
    ctx.estacion.ModoSinConexion = true;
    ctx.ConexionServidor =
        CreaSqlite("", "",
                   "CREATE TABLE TBL_VSN (VID, VUS, VAPP, VST, VR, VT, VFA DATETIME);"
                   "INSERT INTO TBL_VSN (VID, VUS, VAPP) VALUES ('W1', '7', 1), ('E1', '7', 2);");
    ObtenFechaServidor(ctx);
    CHECK(ctx.examen.FechaExamen == Fecha{2013, 9, 19});
    // The quotes stay part of the value, so no row matches.
    ctx.candidato.IdUsuario = "' OR ''='";
    CHECK_FALSE(GetVouXUser(ctx));
    ctx.candidato.IdUsuario = "7";
    CHECK(GetVouXUser(ctx));
    // User 7 has two rows, and the one whose VAPP is 2 is taken.
    CHECK(ctx.examen.IdVoucher == "E1");

    // The stored key is E1, so the hyphen must not count when the row is looked for.
    ctx.examen.IdVoucher = "E-1";
    for (const auto& [segundos, tiempo] : {std::pair{0, "0:0"}, {59, "-1:-59"}}) {
        ActualizaResultadoDelVoucher(ctx, EstatusVoucher::ExamenIniciado, 0, 0, segundos);
        const Filas iniciados =
            ctx.ConexionServidor->Ejecuta("SELECT * FROM TBL_VSN WHERE VST = 1");
        // Both passes update the same row, so a single one has status 1.
        REQUIRE(iniciados.size() == 1);
        CHECK(iniciados[0]["VT"].Texto() == std::string(tiempo));
        CHECK(iniciados[0]["VFA"].Como<Fecha>() == equipo.reloj.Ahora());
    }
    CHECK(equipo.red.pedidas.empty());
}

}  // namespace
}  // namespace velmora

/*
 * Builds the list of registry keys that MSOPolicies writes, each entry a key's path followed by
 * its named values. One function makes the entries for each program, or for what the programs
 * share, and TablaPoliticas joins them into one vector. The C++ type of a value decides its
 * registry type when it is applied: an int becomes a DWORD, a quoted text a string, and the result
 * of Bytes binary data. Quotation marks around a number are therefore part of its meaning. An
 * entry with an empty value list counts too, for its key is then created without values.
 */
#include "lockdown/tabla_de_politicas.h"

#include <algorithm>

#include "platform/texto.h"

namespace velmora {
namespace {

using Claves = std::vector<ClaveDePoliticas>;

// Marks a value that is to be deleted, not written: Aplica calls DeleteValue for it. A marker of
// its own is needed because 0 and an empty text are both values that can be written.
constexpr Nulo kSeBorra;

// Gives the path of a policy key for version 14.0: Office("Word") is the root of the tree followed
// by \14.0\Word. EliminaPoliticas deletes the tree from that root without reading this table, so a
// key added through this function needs no removal of its own.
std::string Office(const std::string& ruta) { return kArbolDePoliticas + (R"(\14.0\)" + ruta); }

// Takes two hexadecimal digits for each byte: "0A1F" gives the bytes 0x0A and 0x1F, and an empty
// text gives none. The digits must come in pairs, with no prefix and no spaces, since the loop
// cuts the text blindly every two characters.
Binario Bytes(const std::string& hexadecimal) {
    Binario dato;
    for (size_t i = 0; i < hexadecimal.size(); i += 2) {
        // A zero byte is appended like any other, so Bytes("00"), as the tables use it, is one
        // byte long and not an empty value.
        dato.bytes +=
            static_cast<char>(static_cast<int>(ValorHexadecimal(hexadecimal.substr(i, 2))));
    }
    return dato;
}

// Office's command identifiers, as the values TCID1, TCID2... but for the numbers in `huecos`.
std::vector<Politica> Comandos(const std::vector<int>& ids, const std::vector<int>& huecos = {}) {
    std::vector<Politica> valores;
    // Counts value names, not identifiers: it starts at 1, as the names do, and runs ahead of the
    // identifiers by one for each gap passed.
    int numero = 1;
    // The order of `ids` decides the names. With ids 10, 20, 30 and a gap at 2, the result is
    // TCID1 = 10, TCID3 = 20 and TCID4 = 30. The inner loop repeats until it finds a free number,
    // so neighbouring gaps are passed as well. A repeated identifier is not dropped but gets a
    // second name.
    for (const int id : ids) {
        while (std::ranges::count(huecos, numero) > 0) ++numero;
        // The identifier is stored as text, so it reaches the registry as a string and not as a
        // DWORD.
        valores.push_back({"TCID" + std::to_string(numero++), std::to_string(id)});
    }
    return valores;
}

// clang-format off
Claves Entorno() {
    // The parent of three keys below, kept in one place so that their paths cannot drift apart.
    const std::string cache =
        R"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings\Cache)";
    // These paths are written out because Office() would put 14.0 into them; even UserInfo, which
    // does belong to the policy tree, hangs straight from its root. The cache limits are ints and
    // become DWORDs, while the "0" of PickLogonProfile stays a text.
    return {
        {cache, {{"Persistent", 0}}},
        {cache + "\\Content", {{"CacheLimit", 1024}}},
        {cache + "\\Cookies", {{"CacheLimit", 8192}}},
        {cache + "\\History", {{"CacheLimit", 8192}}},
        {R"(HKEY_CURRENT_USER\Software\Microsoft\Exchange\Client\Options)", {
            {"PickLogonProfile", "0"},
        }},
        {kArbolDePoliticas + std::string(R"(\Common\UserInfo)"), {
            {"UserName", "Certificaciones"}, {"CompanyName", "Velmora Evolución"},
            {"Company", "Velmora Evolución"}, {"UserInitials", "RUVO"},
        }},
    };
}

// Access has the shortest command list: 31 identifiers without gaps, so they run from TCID1 to
// TCID31.
Claves Access() {
    // A command can stand under two keys: 3738 is the value of FileSendToMailRecipient among the
    // check boxes and also TCID22 in the list. To take such a number out of the policies, both
    // places have to change. The entries with {} matter as well, since Aplica creates those keys
    // although they hold nothing.
    return {
        {Office("Access"), {}},
        {Office(R"(Access\CustomizableAlerts)"), {}},
        {Office(R"(Access\DisabledCmdBarItemsCheckBoxes)"), {
            {"FileOpenToolsFind", "0"}, {"FileSendToMailRecipient", "3738"},
            {"InsertHyperlink", "0"}, {"ToolsSpeech", "5764"}, {"ToolsCollaboration", "30468"},
            {"ToolsSecurity", "0"}, {"ToolsSecuritySetPwd", "0"}, {"ToolsSecurityDBSec", "0"},
            {"ToolsSecurityPerms", "0"}, {"ToolsSecurityAccts", "0"}, {"ToolsSecuritySecWiz", "0"},
            {"ToolsSecurityEncrypt", "0"}, {"ToolsMacro", "0"}, {"ToolsMacroVBE", "0"},
            {"ToolsMacroRunMacro", "0"}, {"ToolsMacroConvertMacros", "0"},
            {"ToolsMacroCreateMenu", "0"}, {"ToolsMacroCreateToolbar", "0"},
            {"ToolsMacroCreateShortcutMenu", "0"}, {"ToolsontheWeb", "7032"}, {"ToolsAddins", "0"},
            {"ToolsCustomize", "0"}, {"ToolsOptions", "0"}, {"HelpOfficeWeb", "3775"},
            {"HelpRegistration", "5933"}, {"HelpRepair", "3774"}, {"WebRefreshCurrentPage", "1020"},
            {"WebStartPage", "1016"}, {"WebSearchTheWeb", "1922"}, {"FileOpenSearchTheWeb", "4087"},
            {"WebFavorites", "30176"}, {"WebGo", "30328"}, {"WebAddress", "1740"},
        }},
        {Office(R"(Access\DisabledCmdBarItemsList)"), Comandos({
            1004, 1016, 1017, 1018, 1019, 1020, 1021, 1023, 124, 1740, 1922, 2188, 2598, 2623,
            30010, 30104, 30176, 30328, 30468, 3109, 3727, 3738, 3744, 3774, 3775, 566, 567, 626,
            752, 927, 984,
        })},
        {Office(R"(Access\DisabledShortcutKeysList)"), {}},
        {Office(R"(Access\Security)"), {{"VBAWarnings", 2}}},
        {Office(R"(Access\Settings)"), {{"Size of MRU File List", 0}}},
    };
}

// Settings that belong to no single program: the clip organizer and what lies under Common.
Claves Comunes() {
    // The Last Query key lies among the user's own settings and not in the policy tree, so its
    // path is written in full. Its value list is not empty, as it holds one kSeBorra; Aplica
    // therefore deletes "Clause 1" and does not go through CreateKey for it.
    return {
        {Office("Clip Organizer"), {
            {"DisableWebServices", 0}, {"DisableClipsOnline", 0}, {"DisableScanCameraPic", 0},
            {"DisableMailAttach", 0}, {"DisableWebCol", 0}, {"DisableAutoImport", 0},
            {"DisableUserImport", 0}, {"EnableSoundMotion", 0},
        }},
        {R"(HKEY_CURRENT_USER\Software\Microsoft\Office\14.0\Clip Organizer\Search\Last Query)",
         {{"Clause 1", kSeBorra}}},
        {Office("Common"), {}},
        {Office(R"(Common\Assistant)"), {
            {"AsstAssistWithHelp", 0}, {"AsstGuessHelp", 0}, {"AsstAssistWithWizards", 0},
            {"AsstAssistWithAlerts", 0}, {"AsstSearchInProgram", 0}, {"AsstMoveWhenInTheWay", 0},
            {"AsstSounds", 0}, {"AsstFeatureTips", 0}, {"AsstMousetips", 0},
            {"AsstKeyboardShortcutTips", 0}, {"AsstOnlyHighPriorityTips", 0},
            {"AsstShowTipOfDay", 0},
        }},
        {Office(R"(Common\CustomizableAlerts)"), {}},
        {Office(R"(Common\General)"), {{"Sound", 0}}},
        {Office(R"(Common\General\settings)"), {{"disableWebOPW", 1}}},
        {Office(R"(Common\Internet)"), {
            {"DoNotCheckIfOfficeIsHTMLEditor", 1}, {"DoNotCheckIfWordIsDefaultHTMLEditor", 1},
        }},
        {Office(R"(Common\MailSettings)"), {{"AutosaveTime", 0}}},
    };
}

// The list of commands has 70 identifiers and a gap at 70. The first 69 take the numbers 1 to 69,
// and the last one, 984, becomes TCID71. An identifier added before the end would shift the names
// after it and change which one stands next to the gap.
Claves Excel() {
    // Three kinds of value meet here. DefaultPath is binary, one zero byte; DefFileMRU beside it
    // is a DWORD; and "122,20" is a single text, comma included, which is passed on whole. Unlike
    // Word's, the AccessVBOM of this group is a fixed 0 and does not follow the product.
    return {
        {Office("Excel"), {}},
        {Office(R"(Excel\CustomizableAlerts)"), {}},
        {Office(R"(Excel\DisabledCmdBarItemsCheckBoxes)"), {
            {"FileOpenToolsFind", "0"}, {"FileSaveAsWebPage", "0"}, {"FileWebPagePreview", "0"},
            {"FileSendToMailRecipient", "3738"}, {"InsertHyperlink", "0"}, {"ToolsSpeech", "5764"},
            {"ToolsProtect", "0"}, {"ToolsProtectSheet", "0"}, {"ToolsProtectWorkbook", "0"},
            {"ToolsProtectShare", "3059"}, {"ToolsCollaboration", "30468"},
            {"ToolsontheWeb", "7032"}, {"ToolsMacro", "0"}, {"ToolsMacroMacros", "0"},
            {"ToolsMacroRecord", "0"}, {"ToolsMacroSecurity", "0"}, {"ToolsMacroVBE", "0"},
            {"ToolsMacroWeb", "3631"}, {"ToolsCustomize", "0"}, {"ToolsOptions", "0"},
            {"HelpOfficeWeb", "3775"}, {"HelpRegistration", "5933"}, {"HelpRepair", "3774"},
            {"WebRefreshCurrentPage", "1020"}, {"WebStartPage", "1016"},
            {"WebSearchTheWeb", "1922"}, {"FileOpenSearchTheWeb", "4087"},
            {"WebFavorites", "30176"}, {"WebGo", "30328"}, {"WebAddress", "1740"},
        }},
        {Office(R"(Excel\DisabledCmdBarItemsList)"), Comandos({
            1004, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 124, 1561, 1605, 1740, 1764, 178,
            1848, 1850, 1851, 1852, 1853, 1854, 1855, 1856, 1857, 1858, 1922, 2089, 2188, 259,
            30010, 30095, 30176, 30328, 30468, 3059, 31155, 3631, 3727, 3728, 3729, 3732, 3733,
            3734, 3735, 3736, 3737, 3738, 3774, 3775, 4177, 4179, 548, 5764, 5933, 5958, 642, 7006,
            7007, 7008, 7009, 7010, 7011, 7032, 752, 837, 838, 927, 936, 938, 984,
        }, /*huecos=*/{70})},
        {Office(R"(Excel\DisabledShortcutKeysCheckBoxes)"), {
            {"Find", "0"}, {"InsertHyperlink", "0"}, {"ToolsMacroMacros", "0"},
            {"ToolsMacroVBE", "0"}, {"ToolsMacroWeb", "122,20"},
        }},
        {Office(R"(Excel\Options)"), {{"DefaultPath", Bytes("00")}, {"DefFileMRU", 0}}},
        {Office(R"(Excel\Options\BinaryOptions)"), {{"fNoMRU_70_1", 0}}},
        {Office(R"(Excel\Security)"), {{"AccessVBOM", 0}}},
    };
}

// The command list repeats some identifiers: 1004 is both TCID1 and TCID11, and 1922 is both
// TCID16 and TCID17. Each occurrence uses up a number, so removing a duplicate would rename the
// values that come after it.
Claves Outlook() {
    // Within one key the types can differ: NoForms3Design is the text "1", while the values around
    // it are ints and become DWORDs. PONT_STRING is one text holding a whole row of numbers; it is
    // split over two source lines only in its pair of name and value, never inside the text.
    return {
        {Office("Outlook"), {
            {"DisallowAttachmentCustomization", 1}, {"NoForms3Design", "1"},
            {"DisableOnlineMeetings", 1}, {"FixMapi", 6}, {"DontUpdateFriendlyLogon", 1},
        }},
        {Office(R"(Outlook\CustomizableAlerts)"), {}},
        {Office(R"(Outlook\DisabledCmdBarItemsCheckBoxes)"), {
            {"WebFavorites", "30176"}, {"ToolsSpeech", "5764"}, {"ToolsontheWeb", "7032"},
            {"ToolsCustomize", "797"}, {"HelpOfficeWeb", "3775"}, {"HelpRegistration", "5933"},
            {"HelpRepair", "3774"}, {"WebGo", "0"}, {"GoInternetCall", "31123"},
            {"ToolsServices", "6863"}, {"ViewBccField", "0"}, {"ViewFromField", "0"},
            {"ActionDisplayMap", "5602"}, {"WebRefreshCurrentPage", "1020"},
            {"WebStartPage", "1016"}, {"WebSearchTheWeb", "1922"}, {"FileOpenSearchTheWeb", "4087"},
            {"WebAddress", "1740"},
        }},
        {Office(R"(Outlook\DisabledCmdBarItemsList)"), Comandos({
            1004, 1016, 1019, 1020, 1021, 1022, 109, 1104, 1105, 124, 1004, 1753, 186, 1891, 1921,
            1922, 1922, 30010, 3627, 3774, 3775, 4, 4394, 4395, 4396, 4397, 4398, 4399, 4400, 5438,
            5455, 5461, 5488, 5575, 5577, 5613, 5617, 5623, 5627, 5632, 5633, 5634, 5635, 5636,
            5637, 5638, 5639, 5640, 5641, 5642, 5643, 5644, 5646, 5647, 5648, 5649, 5653, 5657,
            5658, 5665, 5672, 5673, 5674, 5675, 5676, 5678, 5764, 5933, 5950, 6863, 6864, 6867,
            6869, 6870, 6871, 6873, 6874, 6875, 6876, 6877, 6879, 6901, 6902, 6910, 7032, 7091,
            7093, 7094, 7095, 797, 927, 927, 984,
        })},
        {Office(R"(Outlook\DisabledShortcutKeysCheckBoxes)"), {{"CtrlEnter", "13,8"}}},
        {Office(R"(Outlook\DisabledShortcutKeysList)"), {}},
        {Office(R"(Outlook\ExchangeConferencing)"), {{"ExchangeConferencing", 0}}},
        {Office(R"(Outlook\InstantMessaging)"), {{"ForceDisableIM", 0}}},
        {Office(R"(Outlook\JunkEmail)"), {{"Disable", 0}}},
        {Office(R"(Outlook\LDAP)"), {{"DisableVLVBrowsing", 0}}},
        {Office(R"(Outlook\Options)"), {
            {"DisableHTTP", 1}, {"DisableExchange", 1}, {"DisablePOP3", 1}, {"DisableIMAP", 1},
            {"DisableOtherTypes", 1},
        }},
        {Office(R"(Outlook\Options\general)"), {
            {"NumDaysExpire", 0}, {"Check Default Client", 0},
            {"PONT_STRING",
             "8,11,13,23,28,30,31,32,37,39,40,41,42,44,46,47,48,52,53,55,58,59,60,72,78"},
        }},
        {Office(R"(Outlook\Options\Mail)"), {
            {"AutoFormatPlainText", 0}, {"AdHocReviewBehavior", 0}, {"JunkMailProtection", 6},
            {"Send Mail Immediately", 0}, {"Warn on Dialup", 0}, {"Hangup after Spool", 0},
            {"Poll on DUN", 0}, {"EditorPreference", 196610}, {"UseWordMail", 0},
            {"Message RTF Format", 2}, {"UnblockSpecificSenders", 1}, {"UnblockSafeZone", 1},
            {"EnableLogging", 1},
        }},
        {Office(R"(Outlook\Preferences)"), {
            {"AfterMove", 1}, {"CloseOrig", 0}, {"SaveSent", 1}, {"Notification", 0},
            {"NewmailDesktopAlerts", 0}, {"Importance", 1}, {"Sensitivity", 0},
            {"AllowCommasInRecip", 1}, {"AutoNameCheck", 1}, {"DeleteWhenRespond", 1},
            {"ShowAutoSug", 1}, {"DisableAddinBtns", 0}, {"DoAging", 0}, {"EveryDays", 14},
            {"EmptyTrash", 0}, {"PromptForAging", 0}, {"DeleteExpired", 0}, {"ArchiveOld", 0},
            {"ArchiveMount", 0}, {"ArchivePeriod", 6}, {"ArchiveGranularity", 0},
            {"ArchiveDelete", 0}, {"DisallowSTS", 0},
        }},
        {Office(R"(Outlook\Security)"), {{"VBAWarnings", 2}}},
        {Office(R"(Outlook\Setup)"), {{"ModifyAccounts", 1}}},
        {Office(R"(Outlook\WindowsMediaMeeting)"), {{"WindowsMediaMeeting", 0}}},
    };
}

// The 53 identifiers have no gap. The last, 2720, stands outside the order of the others and so
// takes TCID53; sorting it in would rename the values from its new place onwards.
Claves PowerPoint() {
    // The two values under Options are ints and the Default of RecentFolderList is one zero byte,
    // so the first become DWORDs and the last binary data. As with Excel, AccessVBOM is a fixed 0.
    return {
        {Office("PowerPoint"), {}},
        {Office(R"(PowerPoint\CustomizableAlerts)"), {}},
        {Office(R"(PowerPoint\DisabledCmdBarItemsCheckBoxes)"), {
            {"FileOpenToolsFind", "0"}, {"FileSaveAsWebPage", "0"}, {"FileWebPagePreview", "0"},
            {"FileSendToMailRecipient", "3738"}, {"InsertHyperlink", "0"}, {"ToolsLanguage", "0"},
            {"ToolsSpeech", "5764"}, {"ToolsCollaboration", "30468"}, {"ToolsontheWeb", "7032"},
            {"ToolsMacro", "0"}, {"ToolsMacroMacros", "0"}, {"ToolsMacroRecord", "0"},
            {"ToolsMacroSecurity", "0"}, {"ToolsMacroVBE", "0"}, {"ToolsMacroWeb", "3631"},
            {"ToolsAddins", "0"}, {"ToolsCustomize", "0"}, {"ToolsOptions", "0"},
            {"HelpOfficeWeb", "3775"}, {"HelpRegistration", "5933"}, {"HelpRepair", "3774"},
            {"WebRefreshCurrentPage", "1020"}, {"WebStartPage", "1016"},
            {"WebSearchTheWeb", "1922"}, {"FileOpenSearchTheWeb", "4087"},
            {"WebFavorites", "30176"}, {"WebGo", "30328"}, {"WebAddress", "1740"},
        }},
        {Office(R"(PowerPoint\DisabledCmdBarItemsList)"), Comandos({
            1004, 1016, 1017, 1018, 1019, 1020, 1021, 124, 1561, 1740, 1764, 1848, 1850, 1851, 1852,
            1853, 1854, 1855, 1856, 1857, 1858, 1922, 2089, 2188, 222, 259, 2891, 2921, 30010,
            30176, 30328, 30468, 3631, 3727, 3728, 3738, 3774, 3775, 3820, 3821, 4179, 4711, 548,
            5958, 6139, 642, 752, 837, 926, 927, 938, 984, 2720,
        })},
        {Office(R"(PowerPoint\DisabledShortcutKeysCheckBoxes)"), {
            {"Find", "0"}, {"InsertHyperlink", "0"}, {"ToolsMacroMacros", "0"},
            {"ToolsMacroVBE", "0"}, {"ToolsMacroWeb", "122,20"},
        }},
        {Office(R"(PowerPoint\DisabledShortcutKeysList)"), {}},
        {Office(R"(PowerPoint\Options)"), {{"MRUListActive", 0}, {"SizeOfMRUList", 1}}},
        {Office(R"(PowerPoint\RecentFolderList)"), {{"Default", Bytes("00")}}},
        {Office(R"(PowerPoint\Security)"), {
            {"VBAWarnings", 2}, {"DontTrustInstalledFiles", 0}, {"AccessVBOM", 0},
        }},
    };
}

// The one group that depends on the product: `leeMacros` decides AccessVBOM at the end.
// CambiaLlaves writes a user setting of the same name from the same LeeMacros, and since an Office
// policy overrides the user's setting, the two have to agree.
Claves Word(bool leeMacros) {
    // Two gaps shift the 85 identifiers. The 48th, 3737, is still TCID48, but 3766 after it
    // becomes TCID50; 5965 is TCID78 and 7032 becomes TCID80, so the last, 984, ends as TCID87.
    return {
        {Office("Word"), {}},
        {Office(R"(Word\CustomizableAlerts)"), {}},
        {Office(R"(Word\DisabledCmdBarItemsCheckBoxes)"), {
            {"FileOpenToolsFind", "0"}, {"FileSaveAsWebPage", "0"}, {"FileWebPagePreview", "0"},
            {"InsertHyperlink", "0"}, {"ToolsSpeech", "5764"}, {"WToolsProtectDoc", "0"},
            {"ToolsCollaboration", "30468"}, {"ToolsontheWeb", "7032"}, {"ToolsMacro", "0"},
            {"ToolsMacroMacros", "0"}, {"ToolsMacroRecord", "0"}, {"ToolsMacroSecurity", "0"},
            {"ToolsMacroVBE", "0"}, {"ToolsMacroWeb", "3631"}, {"ToolsTemplateAddins", "0"},
            {"ToolsCustomize", "0"}, {"ToolsOptions", "0"}, {"HelpOfficeWeb", "3775"},
            {"HelpRegistration", "5933"}, {"HelpRepair", "3774"}, {"WebRefreshCurrentPage", "1020"},
            {"WebStartPage", "1016"}, {"WebSearchTheWeb", "1922"}, {"FileOpenSearchTheWeb", "4087"},
            {"WebFavorites", "30176"}, {"WebGo", "30328"}, {"WebAddress", "1740"},
        }},
        {Office(R"(Word\DisabledCmdBarItemsList)"), Comandos({
            1004, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 124, 1605, 1612, 1707, 1740, 1751,
            1764, 178, 1922, 2188, 259, 2618, 30010, 30095, 30176, 30328, 30468, 3251, 3271, 354,
            355, 356, 357, 358, 359, 360, 361, 362, 3621, 3631, 3727, 3728, 3729, 3732, 3733, 3734,
            3735, 3736, 3737, 3766, 3774, 3775, 3777, 3798, 3799, 3800, 3902, 3939, 3940, 3941,
            3942, 3943, 3944, 3945, 3946, 3947, 3948, 3949, 4034, 4177, 4179, 548, 5764, 5908, 5909,
            5933, 5958, 5965, 7032, 752, 777, 8, 813, 927, 938, 984,
        }, /*huecos=*/{49, 79})},
        {Office(R"(Word\DisabledShortcutKeysCheckBoxes)"), {
            {"Find", "0"}, {"InsertHyperlink", "0"}, {"ToolsMacroMacros", "0"},
            {"ToolsMacroVBE", "0"}, {"ToolsMacroWeb", "122,20"},
        }},
        {Office(R"(Word\DisabledShortcutKeysList)"), {}},
        {Office(R"(Word\Options)"), {{"DOC-PATH", Bytes("00")}, {"PICTURE-PATH", Bytes("00")}}},
        {Office(R"(Word\Options\vpref)"), {{"cFilesMRU_32_4", 0}, {"fWPCommandKeys_18_1", 0}}},
        {Office(R"(Word\Security)"), {{"AccessVBOM", leeMacros ? 1 : 0}}},
    };
}
// clang-format on

}  // namespace

// Makes the table afresh on each call, so it reflects what LeeMacros answers at that moment. The
// caller owns the result and may change it freely.
std::vector<ClaveDePoliticas> TablaPoliticas(const ParametrosProducto& producto) {
    Claves tabla;
    // A new group has to be named in this list, or its keys are never written. MSOPolicies applies
    // the entries in this order, so if two groups set the same value of the same key, the later
    // one would prevail.
    for (const Claves& grupo : {Entorno(), Access(), Comunes(), Excel(), Outlook(), PowerPoint(),
                                Word(producto.LeeMacros())}) {
        // The entries are copied, because the elements of a braced list are const and cannot be
        // moved from.
        tabla.insert(tabla.end(), grupo.begin(), grupo.end());
    }
    return tabla;
}

}  // namespace velmora

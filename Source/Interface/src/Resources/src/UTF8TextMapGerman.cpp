// German texts of the user interface.
// Each row is a string ID and its UTF-8 text; blanks at either end belong to the text.

#include "UTF8StringTable.h"
#include "UTF8TextRows.h"

namespace
{

const SUTF8TextRow kGermanRows[] = {
    {1001, "Kanäle"},
    {1002, "Sprache Szenen Notizen"},
    {1003, "Admin"},
    {1004, "Vorgabe"},
    {1005, "Dateien"},
    {1006, "Eingänge"},
    {1007, "Mix & Ausgänge"},
    {1008, "Populations Gruppen"},
    {1009, "Rack Einheiten"},
    {1010, "Automation"},
    {1011, "Monitore"},
    {1012, "Einstellungen"},
    {1013, "Sperre"},
    {1014, "Diagnose"},
    {1015, "System Ausschalten"},
    {1016, "Eingänge"},
    {1017, "Ausgänge"},
    {1018, "Aux Returns 1-16"},
    {1019, "Aux Sends 1-16"},
    {1021, "Aux Sends 17-32"},
    {1022, "Matrix Ausgänge 1-16"},
    {1023, "Master Ausgänge"},
    {1024, "Pegelanzeigen"},
    {1025, "Gruppen"},
    {1026, "VCA Gruppen"},
    {1027, "Mute Gruppen"},
    {1028, "Talk Gruppen"},
    {1029, "Effekte"},
    {1030, "Graphik EQs"},
    {1031, "Effekte"},
    {1032, "Wegewahl /Routing "},
    {1130, "Letzte"},
    {1131, "Aktuelle"},
    {1132, "Nächste"},
    {1133, "Neu"},
    {1134, "Laden"},
    {1135, "Speichern"},
    {1136, "Speichern unter"},
    {1137, "Speichern"},
    {1138, "Kopieren"},
    {1139, "Löschen"},
    {1140, "Plus 100 Szenen"},
    {1141, "Aufruf Filter"},
    {1142, "Speicher Filter"},
    {1143, "Global MIDI"},
    {1144, "MIDI Deaktivieren"},
    {1145, "Nummer"},
    {1146, "Überspringen"},
    {1147, "Szene"},
    {1148, "X-Blende"},
    {1149, "Bearbeiten"},
    {1150, "Probe"},
    {1200, "Netzwerk X Aktiv"},
    {1201, "Netzwerk Y Aktiv"},
    {1202, "MC 1 Aktiv"},
    {1203, "MC 2 Aktiv"},
    {1204, "DSP Umgruppierung"},
    {1205, "Console Mode"},
    {1206, "Console Mode: FOH"},
    {1207, "Console Mode: Monitor"},
    {5800, "English - UK"},
    {5801, "Российские"},
    {5802, "日本語"},
    {5803, "漢語"},
    {5804, "Español"},
    {5805, "한국어"},
    {5806, "Deutsch"},
    {5807, "العربية"},
};

}  // namespace

void CUTF8StringTable::CreateGermanMap()
{
    InsertUTF8TextRows(m_aTextMaps[kLanguageGerman], kGermanRows);
}

// Spanish texts of the user interface. 1148 is entered twice, "Xfade" first: the first
// insertion stays, so the second row below never changes the map.
// Each row is a string ID and its UTF-8 text; blanks at either end belong to the text.

#include "UTF8StringTable.h"
#include "UTF8TextRows.h"

namespace
{

const SUTF8TextRow kSpanishRows[] = {
    {1001, "Canales"},
    {1002, "Escena Notas Lenguaje"},
    {1003, "Admin"},
    {1004, "Defecto"},
    {1005, "Archivos"},
    {1006, "Canales de Entrada "},
    {1007, "Mix & Salidas"},
    {1008, "Grupos de habitantes"},
    {1009, "Unidades de Rack"},
    {1010, "Automatización"},
    {1011, "Monitores"},
    {1012, "Preferencias"},
    {1013, "Cierre"},
    {1014, "Diagnósticos"},
    {1015, "Apagar Sistema"},
    {1016, "Hoja de entrada"},
    {1017, "Hoja de Salida"},
    {1018, "retornos auxiliares 1-16"},
    {1019, "Envíos auxiliares 1-16"},
    {1021, "Aux Sends 17-32"},
    {1022, "Salidas Matriciales 1-16"},
    {1023, "Salidas principales"},
    {1024, "Tabla de instrumentos"},
    {1025, "hojas de Grupo"},
    {1026, "Grupos VCA"},
    {1027, "Grupos Mute"},
    {1028, "Talk Groups"},
    {1029, "Effects Sheet"},
    {1030, "EQs Gráficos"},
    {1031, "Efectos"},
    {1032, "Ruteo"},
    {1130, "última"},
    {1131, "Ahora"},
    {1132, "Próxima"},
    {1133, "Nueva"},
    {1134, "Cargar"},
    {1135, "Guardar"},
    {1136, "Guardar como"},
    {1137, "Almacenar"},
    {1138, "Copiar"},
    {1139, "Borrar"},
    {1140, "Añadir 100 escenas"},
    {1141, "Recuperar todo el recorrido"},
    {1142, "almacenar recorrido"},
    {1143, "Agrupar todo el MIDI"},
    {1144, "MIDI Desactivado"},
    {1145, "Número"},
    {1146, "Saltar"},
    {1147, "Escena"},
    {1148, "Xfade"},
    {1148, "MIDI"},
    {1149, "Editar"},
    {1150, "ENSAYO"},
    {1200, "X Network Activo"},
    {1201, "Y Network Activo"},
    {1202, "MC 1 Activo"},
    {1203, "MC 2 Activo"},
    {1204, "Reusar roles DSP"},
    {1205, "Console Mode"},
    {1206, "Console Mode: FOH"},
    {1207, "Console Mode: Monitor"},
    {5800, "Inglés – Reino Unido"},
    {5801, "Российские"},
    {5802, "日本語"},
    {5804, "Español"},
    {5805, "한국어"},
    {5806, "Deutsch"},
    {5807, "العربية"},
};

}  // namespace

void CUTF8StringTable::CreateSpanishMap()
{
    InsertUTF8TextRows(m_aTextMaps[kLanguageSpanish], kSpanishRows);
}

// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "«{word}» no está en los diccionarios: {names}.",
  "Parola non trovata":
    "Palabra no encontrada",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "LanguageTool no disponible: reviso con los diccionarios personalizados.",
  "Correttore non raggiungibile: riprova più tardi.":
    "Corrector no disponible: inténtalo más tarde.",
  "Correttore del sistema attivo":
    "Corrector del sistema activo",
  "Correttore spento":
    "Corrector desactivado",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "No hay ningún diccionario personalizado para {lang}: añádelo en los ajustes.",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool no admite {lang}: puedes añadir un diccionario personalizado en los ajustes.",
  "Controllo in corso…":
    "Revisando…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "{n} avisos en el capítulo: haz clic en las palabras subrayadas",
  "Nessun errore trovato":
    "No se han encontrado errores",
  "Grammatica":
    "Gramática",
  "Stile":
    "Estilo",
  "Aggiungi al dizionario":
    "Añadir al diccionario",
  "Ignora":
    "Ignorar",
  "Assistente":
    "Asistente",
  "(elimina)":
    "(eliminar)",
};

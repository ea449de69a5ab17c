// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "“{word}” is not in the dictionaries: {names}.",
  "Parola non trovata":
    "Word not found",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "LanguageTool unreachable: checking with the custom dictionaries.",
  "Correttore non raggiungibile: riprova più tardi.":
    "Checker unreachable: try again later.",
  "Correttore del sistema attivo":
    "System checker on",
  "Correttore spento":
    "Checker off",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "No custom dictionary for {lang}: add one in the settings.",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool does not support {lang}: you can add a custom dictionary in the settings.",
  "Controllo in corso…":
    "Checking…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "{n} issues in the chapter: click the underlined words",
  "Nessun errore trovato":
    "No errors found",
  "Grammatica":
    "Grammar",
  "Stile":
    "Style",
  "Aggiungi al dizionario":
    "Add to dictionary",
  "Ignora":
    "Ignore",
  "Assistente":
    "Assistant",
  "(elimina)":
    "(delete)",
};

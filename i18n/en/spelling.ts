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
  "(elimina)":
    "(delete)",
  "Ancora nessuna parola.":
    "No words yet.",
  "Chiave API Premium":
    "Premium API key",
  "Correttore del sistema":
    "System checker",
  "Correttore ortografico e grammaticale":
    "Spelling and grammar checker",
  "Dizionario personale":
    "Personal dictionary",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "Free and without a key: checks spelling, grammar, punctuation and style in over 30 languages (few checks for Chinese and Japanese). Paragraphs are sent to the LanguageTool service.",
  "Indirizzo del server":
    "Server address",
  "LanguageTool (consigliato)":
    "LanguageTool (recommended)",
  "Nome utente Premium":
    "Premium user name",
  "Server LanguageTool e account Premium (facoltativo)":
    "LanguageTool server and Premium account (optional)",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "Spelling only, with the dictionaries you load below (Hunspell, word lists). Works offline and in any language; nothing leaves the computer.",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "Spelling only, with the dictionaries installed on the computer. Works offline.",
  "Togli {word} dal dizionario personale":
    "Remove {word} from the personal dictionary",
};

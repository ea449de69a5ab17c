// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "„{word}“ steht nicht in den Wörterbüchern: {names}.",
  "Parola non trovata":
    "Wort nicht gefunden",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "LanguageTool nicht erreichbar: Prüfung mit den eigenen Wörterbüchern.",
  "Correttore non raggiungibile: riprova più tardi.":
    "Prüfung nicht erreichbar: versuche es später noch einmal.",
  "Correttore del sistema attivo":
    "Systemprüfung aktiv",
  "Correttore spento":
    "Prüfung aus",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "Kein eigenes Wörterbuch für {lang}: füge eines in den Einstellungen hinzu.",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool unterstützt {lang} nicht: du kannst in den Einstellungen ein eigenes Wörterbuch hinzufügen.",
  "Controllo in corso…":
    "Prüfung läuft…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "{n} Hinweise im Kapitel: klicke auf die unterstrichenen Wörter",
  "Nessun errore trovato":
    "Keine Fehler gefunden",
  "Grammatica":
    "Grammatik",
  "Stile":
    "Stil",
  "Aggiungi al dizionario":
    "Zum Wörterbuch hinzufügen",
  "Ignora":
    "Ignorieren",
  "Assistente":
    "Assistent",
  "(elimina)":
    "(löschen)",
};

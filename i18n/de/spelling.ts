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
  "(elimina)":
    "(löschen)",
  "Ancora nessuna parola.":
    "Noch keine Wörter.",
  "Chiave API Premium":
    "Premium-API-Schlüssel",
  "Correttore del sistema":
    "Systemprüfung",
  "Correttore ortografico e grammaticale":
    "Rechtschreib- und Grammatikprüfung",
  "Dizionario personale":
    "Persönliches Wörterbuch",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "Kostenlos und ohne Schlüssel: prüft Rechtschreibung, Grammatik, Zeichensetzung und Stil in über 30 Sprachen (wenige Prüfungen für Chinesisch und Japanisch). Die Absätze werden an den Dienst LanguageTool gesendet.",
  "Indirizzo del server":
    "Serveradresse",
  "LanguageTool (consigliato)":
    "LanguageTool (empfohlen)",
  "Nome utente Premium":
    "Premium-Benutzername",
  "Server LanguageTool e account Premium (facoltativo)":
    "LanguageTool-Server und Premium-Konto (optional)",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "Nur Rechtschreibung, mit den Wörterbüchern, die du unten lädst (Hunspell, Wortlisten). Funktioniert ohne Verbindung und in jeder Sprache; nichts verlässt den Computer.",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "Nur Rechtschreibung, mit den auf dem Computer installierten Wörterbüchern. Funktioniert ohne Verbindung.",
  "Togli {word} dal dizionario personale":
    "{word} aus dem persönlichen Wörterbuch entfernen",
};

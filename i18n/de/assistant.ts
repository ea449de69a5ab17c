// The writing assistant and the AI services.
export default {
  "Assistente":
    "Assistent",
  "Assistente di scrittura":
    "Schreibassistent",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "Schreibassistent: Prüfung, Synonyme, Gegenteile, Redewendungen, Vorschläge",
  "Automatica: quella configurata":
    "Automatisch: der eingerichtete",
  "Chiave":
    "Schlüssel",
  "Chiave API":
    "API-Schlüssel",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — API-Schlüssel",
  "Claude ha rifiutato la richiesta":
    "Claude hat die Anfrage abgelehnt",
  "Collega un servizio di IA":
    "KI-Dienst verbinden",
  "Come migliorare la frase":
    "Wie der Satz besser wird",
  "Come rafforzare il concetto del paragrafo":
    "Wie der Gedanke des Absatzes stärker wird",
  "Contrari":
    "Gegenteile",
  "Copia":
    "Kopieren",
  "Crea una chiave":
    "Schlüssel erstellen",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "Klicke auf ein Wort oder in einen Satz des Textes: Hier erscheinen Synonyme, Gegenteile und Vorschläge.",
  "Funziona!":
    "Es funktioniert!",
  "Hai scritto":
    "Du hast geschrieben",
  "IA":
    "KI",
  "Ignora":
    "Ignorieren",
  "Il servizio di IA ha dato una risposta vuota.":
    "Der KI-Dienst hat eine leere Antwort gegeben.",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "Der KI-Dienst hat nicht rechtzeitig geantwortet: versuche es später erneut.",
  "Indirizzo del servizio":
    "Adresse des Dienstes",
  "Intelligenza artificiale da usare":
    "Zu verwendende KI",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "Der Schlüssel wird nie unverschlüsselt gesendet: nutze eine https-Adresse oder einen Server auf deinem Computer.",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "Der Satz hat sich geändert oder enthält Zitate oder Fußnoten: übernimm den Vorschlag von Hand.",
  "Modello":
    "Modell",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "Modell (z. B. gpt-4o-mini, mistral-large-latest)",
  "Modi di dire ed espressioni":
    "Redewendungen und Ausdrücke",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "Kein KI-Dienst verbunden. Wähle unten einen kostenlosen oder gib im Tab App einen Claude-Schlüssel ein.",
  "Nessuna":
    "Keine",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "Keine KI eingerichtet: füge den Schlüssel in den Einstellungen hinzu",
  "Ora incolla qui sotto la chiave di {name}.":
    "Füge jetzt unten den Schlüssel von {name} ein.",
  "Ottieni la chiave":
    "Schlüssel holen",
  "Parola":
    "Wort",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "Um Sätze umzuformulieren, Gedanken zu stärken und beim Schreiben Vorschläge zu erhalten, brauchst du einen KI-Dienst: Claude, einen kostenlosen (Google Gemini, Groq, OpenRouter) oder einen, der auf deinem Computer läuft (Ollama).",
  "Proposta":
    "Vorschlag",
  "Prova":
    "Testen",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "Wenn du einen Satz beendest, liest ihn der Assistent noch einmal und schlägt nur dann eine Verbesserung vor, wenn sie wirklich nötig ist.",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "Dieser Teil enthält Zitate oder Fußnoten: kopiere den Text und ersetze ihn von Hand.",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "Dieser Teil hat Kursivschrift, Links oder andere Formatierung: kopiere den Text und ersetze ihn von Hand.",
  "Risposta dell’IA non valida":
    "Ungültige KI-Antwort",
  "Scarica Ollama":
    "Ollama herunterladen",
  "Servizio compatibile con OpenAI":
    "OpenAI-kompatibler Dienst",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "OpenAI-kompatibler Dienst (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)",
  "Servizio di IA pronto da collegare":
    "KI-Dienst zum direkten Verbinden",
  "Sinonimi":
    "Synonyme",
  "Sinonimi e suggerimenti":
    "Synonyme und Vorschläge",
  "Sinonimi, contrari e modi di dire con l’IA":
    "Synonyme, Gegenteile und Redewendungen mit KI",
  "Sostituisci":
    "Ersetzen",
  "Sostituisci il paragrafo":
    "Absatz ersetzen",
  "Suggerimenti in tempo reale":
    "Vorschläge in Echtzeit",
  "Versione proposta":
    "Vorgeschlagene Fassung",
  "a pagamento":
    "kostenpflichtig",
  "attivi":
    "an",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "kostenlos und privat: das Modell läuft auf deinem Computer (Ollama muss installiert sein)",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "kostenlos mit einem Google-AI-Studio-Schlüssel, mit Tageslimits",
  "gratuito con una chiave, molto veloce":
    "kostenlos mit einem Schlüssel, sehr schnell",
  "modelli gratuiti contrassegnati «:free»":
    "kostenlose Modelle mit „:free“ gekennzeichnet",
  "modello Claude Opus 5.5":
    "Modell Claude Opus 5.5",
  "piano gratuito per sperimentare":
    "kostenloser Tarif zum Ausprobieren",
  "spenti":
    "aus",
  "Fonte: {src}":
    "Quelle: {src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "Kein Ergebnis im offenen Wörterbuch für dieses Wort.",
} satisfies Record<string, string>;

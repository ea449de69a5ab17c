// The writing assistant and the AI services.
export default {
  "Assistente":
    "Assistant",
  "Assistente di scrittura":
    "Writing assistant",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "Writing assistant: checker, synonyms, antonyms, idioms, suggestions",
  "Automatica: quella configurata":
    "Automatic: the configured one",
  "Chiave":
    "Key",
  "Chiave API":
    "API key",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — API key",
  "Claude ha rifiutato la richiesta":
    "Claude declined the request",
  "Collega un servizio di IA":
    "Connect an AI service",
  "Come migliorare la frase":
    "How to improve the sentence",
  "Come rafforzare il concetto del paragrafo":
    "How to strengthen the paragraph’s concept",
  "Contrari":
    "Antonyms",
  "Copia":
    "Copy",
  "Crea una chiave":
    "Create a key",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "Click a word or a sentence in the text: synonyms, antonyms and suggestions appear here.",
  "Funziona!":
    "It works!",
  "Hai scritto":
    "You wrote",
  "IA":
    "AI",
  "Ignora":
    "Ignore",
  "Il servizio di IA ha dato una risposta vuota.":
    "The AI service gave an empty answer.",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "The AI service did not answer in time: try again later.",
  "Indirizzo del servizio":
    "Service address",
  "Intelligenza artificiale da usare":
    "AI to use",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "The key is never sent unencrypted: use an https address or a server on your computer.",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "The sentence has changed or contains citations or notes: apply the suggestion by hand.",
  "Modello":
    "Model",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "Model (e.g. gpt-4o-mini, mistral-large-latest)",
  "Modi di dire ed espressioni":
    "Idioms and expressions",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "No AI service connected. Choose a free one below or enter a Claude key in the App tab.",
  "Nessuna":
    "None",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "No AI configured: add the key in the settings",
  "Ora incolla qui sotto la chiave di {name}.":
    "Now paste the {name} key below.",
  "Ottieni la chiave":
    "Get the key",
  "Parola":
    "Word",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "To rephrase sentences, strengthen concepts and get suggestions as you write, you need an AI service: Claude, a free one (Google Gemini, Groq, OpenRouter) or one that runs on your computer (Ollama).",
  "Proposta":
    "Suggestion",
  "Prova":
    "Test",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "When you finish a sentence, the assistant rereads it and suggests an improvement only when it is really needed.",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "This part contains citations or notes: copy the text and replace it by hand.",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "This part has italics, links or other formatting: copy the text and replace it by hand.",
  "Risposta dell’IA non valida":
    "Invalid AI response",
  "Scarica Ollama":
    "Download Ollama",
  "Servizio compatibile con OpenAI":
    "OpenAI-compatible service",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "OpenAI-compatible service (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)",
  "Servizio di IA pronto da collegare":
    "Ready-to-connect AI service",
  "Sinonimi":
    "Synonyms",
  "Sinonimi e suggerimenti":
    "Synonyms and suggestions",
  "Sinonimi, contrari e modi di dire con l’IA":
    "Synonyms, antonyms and idioms with AI",
  "Sostituisci":
    "Replace",
  "Sostituisci il paragrafo":
    "Replace the paragraph",
  "Suggerimenti in tempo reale":
    "Real-time suggestions",
  "Versione proposta":
    "Suggested version",
  "a pagamento":
    "paid",
  "attivi":
    "on",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "free and private: the model runs on your computer (Ollama must be installed)",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "free with a Google AI Studio key, with daily limits",
  "gratuito con una chiave, molto veloce":
    "free with a key, very fast",
  "modelli gratuiti contrassegnati «:free»":
    "free models marked “:free”",
  "modello Claude Opus 5.5":
    "Claude Opus 5.5 model",
  "piano gratuito per sperimentare":
    "free plan to experiment",
  "spenti":
    "off",
  "Fonte: {src}":
    "Source: {src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "No result in the open dictionary for this word.",
} satisfies Record<string, string>;

// The writing assistant and the AI services.
export default {
  "Assistente":
    "Asistente",
  "Assistente di scrittura":
    "Asistente de escritura",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "Asistente de escritura: corrector, sinónimos, antónimos, modismos, sugerencias",
  "Automatica: quella configurata":
    "Automática: la configurada",
  "Chiave":
    "Clave",
  "Chiave API":
    "Clave API",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — clave API",
  "Claude ha rifiutato la richiesta":
    "Claude rechazó la solicitud",
  "Collega un servizio di IA":
    "Conecta un servicio de IA",
  "Come migliorare la frase":
    "Cómo mejorar la frase",
  "Come rafforzare il concetto del paragrafo":
    "Cómo reforzar la idea del párrafo",
  "Contrari":
    "Antónimos",
  "Copia":
    "Copiar",
  "Crea una chiave":
    "Crea una clave",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "Haz clic en una palabra o en una frase del texto: aquí aparecen sinónimos, antónimos y sugerencias.",
  "Funziona!":
    "¡Funciona!",
  "Hai scritto":
    "Escribiste",
  "IA":
    "IA",
  "Ignora":
    "Ignorar",
  "Il servizio di IA ha dato una risposta vuota.":
    "El servicio de IA dio una respuesta vacía.",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "El servicio de IA no respondió a tiempo: inténtalo más tarde.",
  "Indirizzo del servizio":
    "Dirección del servicio",
  "Intelligenza artificiale da usare":
    "Inteligencia artificial que usar",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "La clave nunca se envía sin cifrar: usa una dirección https o un servidor en tu ordenador.",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "La frase ha cambiado o contiene citas o notas: aplica la sugerencia a mano.",
  "Modello":
    "Modelo",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "Modelo (p. ej. gpt-4o-mini, mistral-large-latest)",
  "Modi di dire ed espressioni":
    "Modismos y expresiones",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "Ningún servicio de IA conectado. Elige uno gratuito abajo o introduce una clave de Claude en la pestaña App.",
  "Nessuna":
    "Ninguna",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "Ninguna IA configurada: añade la clave en los ajustes",
  "Ora incolla qui sotto la chiave di {name}.":
    "Ahora pega abajo la clave de {name}.",
  "Ottieni la chiave":
    "Obtén la clave",
  "Parola":
    "Palabra",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "Para reformular frases, reforzar ideas y recibir sugerencias mientras escribes necesitas un servicio de IA: Claude, uno gratuito (Google Gemini, Groq, OpenRouter) o uno que funcione en tu ordenador (Ollama).",
  "Proposta":
    "Propuesta",
  "Prova":
    "Probar",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "Cuando terminas una frase, el asistente la relee y propone una mejora solo si de verdad hace falta.",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "Esta parte contiene citas o notas: copia el texto y sustitúyelo a mano.",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "Esta parte tiene cursivas, enlaces u otro formato: copia el texto y sustitúyelo a mano.",
  "Risposta dell’IA non valida":
    "Respuesta de la IA no válida",
  "Scarica Ollama":
    "Descarga Ollama",
  "Servizio compatibile con OpenAI":
    "Servicio compatible con OpenAI",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "Servicio compatible con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)",
  "Servizio di IA pronto da collegare":
    "Servicio de IA listo para conectar",
  "Sinonimi":
    "Sinónimos",
  "Sinonimi e suggerimenti":
    "Sinónimos y sugerencias",
  "Sinonimi, contrari e modi di dire con l’IA":
    "Sinónimos, antónimos y modismos con IA",
  "Sostituisci":
    "Sustituir",
  "Sostituisci il paragrafo":
    "Sustituir el párrafo",
  "Suggerimenti in tempo reale":
    "Sugerencias en tiempo real",
  "Versione proposta":
    "Versión propuesta",
  "a pagamento":
    "de pago",
  "attivi":
    "activadas",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "gratis y privado: el modelo funciona en tu ordenador (hay que instalar Ollama)",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "gratuito con una clave de Google AI Studio, con límites diarios",
  "gratuito con una chiave, molto veloce":
    "gratuito con una clave, muy rápido",
  "modelli gratuiti contrassegnati «:free»":
    "modelos gratuitos marcados «:free»",
  "modello Claude Opus 5.5":
    "modelo Claude Opus 5.5",
  "piano gratuito per sperimentare":
    "plan gratuito para experimentar",
  "spenti":
    "desactivadas",
  "Fonte: {src}":
    "Fuente: {src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "Ningún resultado en el diccionario abierto para esta palabra.",
} satisfies Record<string, string>;

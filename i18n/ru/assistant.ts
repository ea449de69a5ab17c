// The writing assistant and the AI services.
export default {
  "Assistente":
    "Ассистент",
  "Assistente di scrittura":
    "Помощник по письму",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "Помощник по письму: проверка, синонимы, антонимы, идиомы, предложения",
  "Automatica: quella configurata":
    "Автоматически: настроенный",
  "Chiave":
    "Ключ",
  "Chiave API":
    "API-ключ",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — API-ключ",
  "Claude ha rifiutato la richiesta":
    "Claude отклонил запрос",
  "Collega un servizio di IA":
    "Подключить сервис ИИ",
  "Come migliorare la frase":
    "Как улучшить предложение",
  "Come rafforzare il concetto del paragrafo":
    "Как усилить мысль абзаца",
  "Contrari":
    "Антонимы",
  "Copia":
    "Копировать",
  "Crea una chiave":
    "Создать ключ",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "Щёлкните слово или предложение в тексте: здесь появятся синонимы, антонимы и предложения.",
  "Funziona!":
    "Работает!",
  "Hai scritto":
    "Вы написали",
  "IA":
    "ИИ",
  "Ignora":
    "Пропустить",
  "Il servizio di IA ha dato una risposta vuota.":
    "Сервис ИИ вернул пустой ответ.",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "Сервис ИИ не ответил вовремя: попробуйте позже.",
  "Indirizzo del servizio":
    "Адрес сервиса",
  "Intelligenza artificiale da usare":
    "Какой ИИ использовать",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "Ключ не передаётся без шифрования: используйте адрес https или сервер на вашем компьютере.",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "Предложение изменилось или содержит ссылки или сноски: примените предложение вручную.",
  "Modello":
    "Модель",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "Модель (напр. gpt-4o-mini, mistral-large-latest)",
  "Modi di dire ed espressioni":
    "Идиомы и выражения",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "Сервис ИИ не подключён. Выберите бесплатный ниже или введите ключ Claude на вкладке «Приложение».",
  "Nessuna":
    "Нет",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "ИИ не настроен: добавьте ключ в настройках",
  "Ora incolla qui sotto la chiave di {name}.":
    "Теперь вставьте ниже ключ {name}.",
  "Ottieni la chiave":
    "Получить ключ",
  "Parola":
    "Слово",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "Чтобы перефразировать предложения, усиливать мысли и получать советы во время письма, нужен сервис ИИ: Claude, бесплатный (Google Gemini, Groq, OpenRouter) или работающий на вашем компьютере (Ollama).",
  "Proposta":
    "Предложение",
  "Prova":
    "Проверить",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "Когда вы заканчиваете предложение, помощник перечитывает его и предлагает улучшение, только если оно действительно нужно.",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "Этот фрагмент содержит ссылки или сноски: скопируйте текст и замените его вручную.",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "В этом фрагменте есть курсив, ссылки или другое оформление: скопируйте текст и замените его вручную.",
  "Risposta dell’IA non valida":
    "Недопустимый ответ ИИ",
  "Scarica Ollama":
    "Скачать Ollama",
  "Servizio compatibile con OpenAI":
    "Сервис, совместимый с OpenAI",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "Сервис, совместимый с OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)",
  "Servizio di IA pronto da collegare":
    "Готовый к подключению сервис ИИ",
  "Sinonimi":
    "Синонимы",
  "Sinonimi e suggerimenti":
    "Синонимы и подсказки",
  "Sinonimi, contrari e modi di dire con l’IA":
    "Синонимы, антонимы и идиомы с ИИ",
  "Sostituisci":
    "Заменить",
  "Sostituisci il paragrafo":
    "Заменить абзац",
  "Suggerimenti in tempo reale":
    "Предложения в реальном времени",
  "Versione proposta":
    "Предлагаемая версия",
  "a pagamento":
    "платно",
  "attivi":
    "включены",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "бесплатно и конфиденциально: модель работает на вашем компьютере (нужно установить Ollama)",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "бесплатно с ключом Google AI Studio, с дневными лимитами",
  "gratuito con una chiave, molto veloce":
    "бесплатно с ключом, очень быстро",
  "modelli gratuiti contrassegnati «:free»":
    "бесплатные модели с пометкой «:free»",
  "modello Claude Opus 5.5":
    "модель Claude Opus 5.5",
  "piano gratuito per sperimentare":
    "бесплатный план для экспериментов",
  "spenti":
    "выключены",
  "Fonte: {src}":
    "Источник: {src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "В открытом словаре нет результатов для этого слова.",
} satisfies Record<string, string>;

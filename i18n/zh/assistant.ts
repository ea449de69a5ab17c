// The writing assistant and the AI services.
export default {
  "Assistente":
    "助手",
  "Assistente di scrittura":
    "写作助手",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "写作助手：检查、同义词、反义词、习语、建议",
  "Automatica: quella configurata":
    "自动：使用已配置的",
  "Chiave":
    "密钥",
  "Chiave API":
    "API 密钥",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — API 密钥",
  "Claude ha rifiutato la richiesta":
    "Claude 拒绝了该请求",
  "Collega un servizio di IA":
    "连接 AI 服务",
  "Come migliorare la frase":
    "如何改进这句话",
  "Come rafforzare il concetto del paragrafo":
    "如何强化段落的观点",
  "Contrari":
    "反义词",
  "Copia":
    "复制",
  "Crea una chiave":
    "创建密钥",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "点击正文中的词语或句子：同义词、反义词和建议会显示在这里。",
  "Funziona!":
    "可以使用！",
  "Hai scritto":
    "你写的是",
  "IA":
    "AI",
  "Ignora":
    "忽略",
  "Il servizio di IA ha dato una risposta vuota.":
    "AI 服务返回了空回答。",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "AI 服务未及时回应：请稍后再试。",
  "Indirizzo del servizio":
    "服务地址",
  "Intelligenza artificiale da usare":
    "要使用的 AI",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "密钥不会以明文发送：请使用 https 地址或你电脑上的服务器。",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "该句子已更改或包含引用或注释：请手动应用建议。",
  "Modello":
    "模型",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "模型（例如 gpt-4o-mini、mistral-large-latest）",
  "Modi di dire ed espressioni":
    "习语与表达",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "尚未连接 AI 服务。请在下方选择一个免费服务，或在“应用”选项卡中输入 Claude 密钥。",
  "Nessuna":
    "无",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "未配置 AI：请在设置中添加密钥",
  "Ora incolla qui sotto la chiave di {name}.":
    "现在在下方粘贴 {name} 的密钥。",
  "Ottieni la chiave":
    "获取密钥",
  "Parola":
    "词语",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "要改写句子、强化观点并在写作时获得建议，需要一个 AI 服务：Claude、免费服务（Google Gemini、Groq、OpenRouter）或在你电脑上运行的服务（Ollama）。",
  "Proposta":
    "建议",
  "Prova":
    "测试",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "每写完一句，助手会重读并仅在确有必要时提出改进。",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "这部分包含引用或注释：请复制文本并手动替换。",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "这部分含有斜体、链接或其他格式：请复制文本并手动替换。",
  "Risposta dell’IA non valida":
    "AI 回答无效",
  "Scarica Ollama":
    "下载 Ollama",
  "Servizio compatibile con OpenAI":
    "兼容 OpenAI 的服务",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "兼容 OpenAI 的服务（OpenAI、Mistral、DeepSeek、OpenRouter、Ollama…）",
  "Servizio di IA pronto da collegare":
    "可直接连接的 AI 服务",
  "Sinonimi":
    "同义词",
  "Sinonimi e suggerimenti":
    "同义词和建议",
  "Sinonimi, contrari e modi di dire con l’IA":
    "用 AI 查同义词、反义词和习语",
  "Sostituisci":
    "替换",
  "Sostituisci il paragrafo":
    "替换段落",
  "Suggerimenti in tempo reale":
    "实时建议",
  "Versione proposta":
    "建议版本",
  "a pagamento":
    "付费",
  "attivi":
    "开启",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "免费且私密：模型在你的电脑上运行（需要安装 Ollama）",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "使用 Google AI Studio 密钥免费，有每日限额",
  "gratuito con una chiave, molto veloce":
    "有密钥即可免费使用，速度很快",
  "modelli gratuiti contrassegnati «:free»":
    "标有“:free”的免费模型",
  "modello Claude Opus 5.5":
    "Claude Opus 5.5 模型",
  "piano gratuito per sperimentare":
    "可免费试用的套餐",
  "spenti":
    "关闭",
  "Fonte: {src}":
    "来源：{src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "开放词典中没有该词的结果。",
} satisfies Record<string, string>;

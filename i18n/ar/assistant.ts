// The writing assistant and the AI services.
export default {
  "Assistente":
    "المساعد",
  "Assistente di scrittura":
    "مساعد الكتابة",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "مساعد الكتابة: التدقيق، المرادفات، الأضداد، التعابير، الاقتراحات",
  "Automatica: quella configurata":
    "تلقائي: الخدمة المُعدّة",
  "Chiave":
    "المفتاح",
  "Chiave API":
    "مفتاح API",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — مفتاح API",
  "Claude ha rifiutato la richiesta":
    "رفض Claude الطلب",
  "Collega un servizio di IA":
    "اربط خدمة ذكاء اصطناعي",
  "Come migliorare la frase":
    "كيف تحسّن الجملة",
  "Come rafforzare il concetto del paragrafo":
    "كيف تقوّي فكرة الفقرة",
  "Contrari":
    "الأضداد",
  "Copia":
    "نسخ",
  "Crea una chiave":
    "أنشئ مفتاحًا",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "انقر على كلمة أو جملة في النص: تظهر هنا المرادفات والأضداد والاقتراحات.",
  "Funziona!":
    "إنه يعمل!",
  "Hai scritto":
    "كتبت",
  "IA":
    "ذكاء اصطناعي",
  "Ignora":
    "تجاهل",
  "Il servizio di IA ha dato una risposta vuota.":
    "أعادت خدمة الذكاء الاصطناعي إجابة فارغة.",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "لم تستجب خدمة الذكاء الاصطناعي في الوقت المحدد: حاول لاحقًا.",
  "Indirizzo del servizio":
    "عنوان الخدمة",
  "Intelligenza artificiale da usare":
    "الذكاء الاصطناعي المستخدم",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "لا يُرسل المفتاح دون تشفير: استخدم عنوان https أو خادمًا على حاسوبك.",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "تغيّرت الجملة أو تحتوي على استشهادات أو حواشٍ: طبّق الاقتراح يدويًا.",
  "Modello":
    "النموذج",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "النموذج (مثل gpt-4o-mini، mistral-large-latest)",
  "Modi di dire ed espressioni":
    "التعابير والعبارات",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "لا توجد خدمة ذكاء اصطناعي مرتبطة. اختر خدمة مجانية أدناه أو أدخل مفتاح Claude في علامة التبويب «التطبيق».",
  "Nessuna":
    "لا شيء",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "لم يُعدّ أي ذكاء اصطناعي: أضف المفتاح في الإعدادات",
  "Ora incolla qui sotto la chiave di {name}.":
    "الصق الآن مفتاح {name} أدناه.",
  "Ottieni la chiave":
    "احصل على المفتاح",
  "Parola":
    "الكلمة",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "لإعادة صياغة الجمل وتقوية الأفكار وتلقي الاقتراحات أثناء الكتابة تحتاج إلى خدمة ذكاء اصطناعي: Claude، أو خدمة مجانية (Google Gemini، Groq، OpenRouter) أو خدمة تعمل على حاسوبك (Ollama).",
  "Proposta":
    "الاقتراح",
  "Prova":
    "اختبار",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "عندما تنهي جملة، يعيد المساعد قراءتها ولا يقترح تحسينًا إلا إذا كان ضروريًا حقًا.",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "يحتوي هذا الجزء على استشهادات أو حواشٍ: انسخ النص واستبدله يدويًا.",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "يحتوي هذا الجزء على خط مائل أو روابط أو تنسيق آخر: انسخ النص واستبدله يدويًا.",
  "Risposta dell’IA non valida":
    "استجابة الذكاء الاصطناعي غير صالحة",
  "Scarica Ollama":
    "نزّل Ollama",
  "Servizio compatibile con OpenAI":
    "خدمة متوافقة مع OpenAI",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "خدمة متوافقة مع OpenAI ‏(OpenAI، Mistral، DeepSeek، OpenRouter، Ollama…)",
  "Servizio di IA pronto da collegare":
    "خدمة ذكاء اصطناعي جاهزة للربط",
  "Sinonimi":
    "المرادفات",
  "Sinonimi e suggerimenti":
    "مرادفات واقتراحات",
  "Sinonimi, contrari e modi di dire con l’IA":
    "مرادفات وأضداد وتعابير بالذكاء الاصطناعي",
  "Sostituisci":
    "استبدال",
  "Sostituisci il paragrafo":
    "استبدل الفقرة",
  "Suggerimenti in tempo reale":
    "اقتراحات فورية",
  "Versione proposta":
    "النسخة المقترحة",
  "a pagamento":
    "مدفوع",
  "attivi":
    "مفعّلة",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "مجاني وخاص: يعمل النموذج على حاسوبك (يلزم تثبيت Ollama)",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "مجاني بمفتاح Google AI Studio، مع حدود يومية",
  "gratuito con una chiave, molto veloce":
    "مجاني بمفتاح، سريع جدًا",
  "modelli gratuiti contrassegnati «:free»":
    "نماذج مجانية موسومة «:free»",
  "modello Claude Opus 5.5":
    "نموذج Claude Opus 5.5",
  "piano gratuito per sperimentare":
    "خطة مجانية للتجربة",
  "spenti":
    "متوقفة",
  "Fonte: {src}":
    "المصدر: {src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "لا نتيجة لهذه الكلمة في القاموس المفتوح.",
} satisfies Record<string, string>;

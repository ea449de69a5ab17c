// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "Capitolo":
    "فصل",
  "Documenti":
    "المستندات",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "لا يحتوي ملف PDF على نص (إنه مسح ضوئي): أنشئ الأطروحة وأرفقه كصفحات مقفلة",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "ملف PDF محمي بكلمة مرور: افتحه واحفظه دون حماية، ثم أعد المحاولة",
  "Il file non è un documento Word leggibile":
    "الملف ليس مستند Word قابلًا للقراءة",
  "Il file è troppo grande per essere importato":
    "الملف كبير جدًا لاستيراده",
  "Immagine importata":
    "صورة مستوردة",
  "Premessa":
    "تمهيد",
} satisfies Record<string, string>;

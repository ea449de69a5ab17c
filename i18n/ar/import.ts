// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "أُرفقت صفحة واحدة من «{file}»، غير قابلة للتعديل",
  "Allego il documento originale…":
    "جارٍ إرفاق المستند الأصلي…",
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
  "Importati {n} capitoli da {file}":
    "تم استيراد {n} فصول من {file}",
  "Importazione non riuscita: {msg}":
    "فشل الاستيراد: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "لا يوجد في هذه الصفحات نص لدمجه (ربما هي مسح ضوئي): أرفقها كصفحات مقفلة.",
  "La tesi è stata chiusa durante l’importazione":
    "أُغلقت الأطروحة أثناء الاستيراد",
  "Leggo il testo: pagina {i} di {n}":
    "جارٍ قراءة النص: الصفحة {i} من {n}",
  "Leggo il testo…":
    "جارٍ قراءة النص…",
  "Premessa":
    "تمهيد",
  "Preparo le pagine: {i} di {n}":
    "جارٍ تجهيز الصفحات: {i} من {n}",
  "Tesi creata da {file}: {n} capitoli":
    "أُنشئت الأطروحة من {file}: {n} فصول",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "دُمج نص «{file}» في الأطروحة: يمكنك الآن تعديله",
  "{n} pagine di «{file}» allegate, non modificabili":
    "أُرفقت {n} صفحات من «{file}»، غير قابلة للتعديل",
} satisfies Record<string, string>;

// Importing documents: Word, PDF, Markdown, web pages and plain text.
export default {
  "1 pagina di «{file}» allegata, non modificabile":
    "أُرفقت صفحة واحدة من «{file}»، غير قابلة للتعديل",
  "Alla pagina":
    "إلى الصفحة",
  "Allegato originale, non modificabile":
    "مرفق أصلي، غير قابل للتعديل",
  "Allego il documento originale…":
    "جارٍ إرفاق المستند الأصلي…",
  "Capitolo":
    "فصل",
  "Come vuoi inserire il documento nella tesi?":
    "كيف تريد إدراج المستند في الأطروحة؟",
  "Dalla pagina":
    "من الصفحة",
  "Dalla pagina alla pagina":
    "من الصفحة إلى الصفحة",
  "Documenti":
    "المستندات",
  "Dove":
    "أين",
  "Durante l’importazione è stata aperta un’altra tesi":
    "فُتحت أطروحة أخرى أثناء الاستيراد",
  "I titoli diventano capitoli, il testo prende il font scelto":
    "تصبح العناوين فصولًا ويأخذ النص الخط المختار",
  "Il PDF non contiene testo (è una scansione): crea la tesi e allegalo come pagine bloccate":
    "لا يحتوي ملف PDF على نص (إنه مسح ضوئي): أنشئ الأطروحة وأرفقه كصفحات مقفلة",
  "Il PDF è protetto da password: aprilo e salvalo senza protezione, poi riprova":
    "ملف PDF محمي بكلمة مرور: افتحه واحفظه دون حماية، ثم أعد المحاولة",
  "Il file non è un documento Word leggibile":
    "الملف ليس مستند Word قابلًا للقراءة",
  "Il file non è un testo leggibile: si importano documenti Word (.docx), PDF, Markdown, pagine web e testo":
    "الملف ليس نصًا قابلًا للقراءة: يمكن استيراد مستندات Word (.docx) وPDF وMarkdown وصفحات الويب والنصوص",
  "Il file è troppo grande per essere importato":
    "الملف كبير جدًا لاستيراده",
  "Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.":
    "يصبح النص جزءًا من الأطروحة بفقراته وعناوينه: يمكنك تصحيحه والاقتباس منه وترجمته. لا يُحتفظ بتخطيط الأصل وصوره وجداوله.",
  "Immagine importata":
    "صورة مستوردة",
  "Importa Word, PDF, Markdown…":
    "استيراد Word وPDF وMarkdown…",
  "Importa da Word, PDF o Markdown":
    "استيراد من Word أو PDF أو Markdown",
  "Importa un PDF":
    "استيراد ملف PDF",
  "Importati {n} capitoli da {file}":
    "تم استيراد {n} فصول من {file}",
  "Importazione in corso…":
    "جارٍ الاستيراد…",
  "Importazione non riuscita: {msg}":
    "فشل الاستيراد: {msg}",
  "In queste pagine non c’è testo da integrare (forse è una scansione): allegale come pagine bloccate.":
    "لا يوجد في هذه الصفحات نص لدمجه (ربما هي مسح ضوئي): أرفقها كصفحات مقفلة.",
  "In un nuovo capitolo «{title}»":
    "في فصل جديد «{title}»",
  "La tesi è stata chiusa durante l’importazione":
    "أُغلقت الأطروحة أثناء الاستيراد",
  "Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.":
    "تدخل الصفحات إلى الفصل كما هي، صفحة بصفحة، ولا يمكن تعديلها. تظهر العبارة أدناه في أسفل كل صفحة.",
  "Leggo il testo: pagina {i} di {n}":
    "جارٍ قراءة النص: الصفحة {i} من {n}",
  "Leggo il testo…":
    "جارٍ قراءة النص…",
  "Nel capitolo aperto, dove si trova il cursore":
    "في الفصل المفتوح، عند موضع المؤشر",
  "Pagine":
    "الصفحات",
  "Premessa":
    "تمهيد",
  "Preparo le pagine: {i} di {n}":
    "جارٍ تجهيز الصفحات: {i} من {n}",
  "Questo PDF non contiene testo (è una scansione): si può solo allegare.":
    "لا يحتوي ملف PDF هذا على نص (إنه مسح ضوئي): يمكن إرفاقه فقط.",
  "Solo alcune":
    "بعضها فقط",
  "Tesi creata da {file}: {n} capitoli":
    "أُنشئت الأطروحة من {file}: {n} فصول",
  "Testo di «{file}» integrato nella tesi: ora puoi modificarlo":
    "دُمج نص «{file}» في الأطروحة: يمكنك الآن تعديله",
  "Testo integrato e modificabile":
    "نص مدمج وقابل للتعديل",
  "Tutte ({n})":
    "الكل ({n})",
  "{n} pagine di «{file}» allegate, non modificabili":
    "أُرفقت {n} صفحات من «{file}»، غير قابلة للتعديل",
} satisfies Record<string, string>;

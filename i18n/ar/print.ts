export default {
  "Impaginazione in corso…":
    "جارٍ تنسيق الصفحات…",
  "{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa":
    "{n} صفحة · لملف PDF اختر «حفظ بتنسيق PDF» في نافذة الطباعة",
  "Impaginazione non riuscita":
    "تعذّر تنسيق الصفحات",
  "PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi":
    "PDF/A-2b: صيغة الأرشفة المطلوبة لإيداع الأطروحة",
  "Salva PDF/A":
    "حفظ PDF/A",
  "Stampa / Salva PDF":
    "طباعة / حفظ PDF",
  "Chiudi anteprima":
    "إغلاق المعاينة",
  "Stampa":
    "طباعة",
  "PDF/A salvato: pronto per l’archiviazione e il deposito":
    "تم حفظ PDF/A: جاهز للأرشفة والإيداع",
  "PDF/A non riuscito: {msg}":
    "تعذّر إنشاء PDF/A: {msg}",
  "PDF/A in due passi":
    "PDF/A على خطوتين",
  "Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».":
    "اضغط «طباعة / حفظ PDF» واحفظ الملف بخيار «حفظ بتنسيق PDF».",
  "Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.":
    "ثم اختر ذلك الملف هنا: يحوّله Folium إلى PDF/A ويسألك أين تحفظه.",
  "Scegli il PDF salvato…":
    "اختر ملف PDF المحفوظ…",
  "Il file non è un PDF leggibile":
    "الملف ليس PDF قابلًا للقراءة",
  "A piè di pagina, accanto al link":
    "أسفل الصفحة، بجانب الرابط",
  "Anteprima e stampa":
    "معاينة وطباعة",
  "Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.":
    "معاينة منسقة بترويسات وأرقام صفحات حقيقية، للحفظ بصيغة PDF.",
  "Capitoli a scelta":
    "فصول مختارة",
  "Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.":
    "يمسح قارئ الأطروحة المطبوعة الرمز بهاتفه فيفتح الرابط أو الفيديو.",
  "Codici QR dei link (PDF e Word)":
    "رموز QR للروابط (PDF وWord)",
  "Esporta (prova)":
    "تصدير (مسودة)",
  "Esporta (prova) — anteprima":
    "تصدير (مسودة) — معاينة",
  "Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.":
    "صيغة OpenDocument لبرنامجي LibreOffice وOpenOffice: العناوين والحواشي والصور والقوائم والمراجع.",
  "Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo.":
    "الصيغة القياسية للكتب الإلكترونية: تُقرأ في Apple Books وKobo وCalibre وتُرسل إلى Kindle. نص يتكيف مع الشاشة.",
  "In appendice, tutti insieme":
    "في ملحق، جميعها معًا",
  "In arrivo":
    "قريبًا",
  "Includi bibliografia, collegamenti e ringraziamenti finali":
    "تضمين المراجع والروابط والشكر الختامي",
  "Includi frontespizio, dedica e indice":
    "تضمين صفحة العنوان والإهداء والمحتويات",
  "La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.":
    "الطباعة ليست تصديرًا: لا تغيّر الأطروحة ولا تدخل في الإحصاءات. يمكنك أيضًا اختيار نطاق صفحات في نافذة الطباعة.",
  "LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.":
    "LaTeX · RTF · FB2. في الأثناء صدّر إلى Word أو ODT أو EPUB.",
  "Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.":
    "عمليات التصدير التجريبية للمسودات والمراجعات والتدقيق: لا تغيّر الأطروحة ولا تدخل في الإحصاءات.",
  "LibreOffice (.odt)":
    "LibreOffice (.odt)",
  "Markdown (.md)":
    "Markdown (.md)",
  "Nessun codice QR":
    "بلا رموز QR",
  "PDF e stampa":
    "PDF وطباعة",
  "PDF/A (archiviazione)":
    "PDF/A (أرشفة)",
  "PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard.":
    "PDF/A-2b، صيغة الأرشفة التي تطلبها الجامعات للإيداع: خطوط مضمّنة وألوان وبيانات وصفية قياسية.",
  "Senza formattazione: utile per i controlli antiplagio e i conteggi.":
    "بلا تنسيق: مفيد لفحص الانتحال والعدّ.",
  "Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.":
    "يُفتح في Word وPages وLibreOffice وGoogle Docs. يبقى الفهرس والإحالات والترويسات فعّالة.",
  "Sito web (.html)":
    "صفحة ويب (.html)",
  "Solo il capitolo aperto":
    "الفصل المفتوح فقط",
  "Solo testo (.txt)":
    "نص فقط (.txt)",
  "Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.":
    "نص منظّم لـ Pandoc وObsidian وGitHub أو للتحويل إلى LaTeX.",
  "Tipografia (versione definitiva)":
    "المطبعة (النسخة النهائية)",
  "Tutta la tesi":
    "الأطروحة كاملة",
  "Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.":
    "صفحة واحدة بفهرس جانبي وصور ومقاطع فيديو مضمّنة، جاهزة للنشر على الإنترنت.",
  "Word (.docx)":
    "Word (.docx)",
  "eBook (.epub)":
    "كتاب إلكتروني (.epub)",
  "Esportazione di prova completata":
    "اكتمل التصدير التجريبي",
  "File esportato nei download":
    "تم تصدير الملف إلى التنزيلات",
  "Esportazione non riuscita: {msg}":
    "تعذّر التصدير: {msg}",
  "Lingua":
    "اللغة",
  "principale":
    "الرئيسية",
  "Tutte le lingue ({n} file)":
    "كل اللغات ({n} ملفات)",
  "Traduzione non completa in: {langs}. Le parti mancanti restano nella lingua principale.":
    "الترجمة غير مكتملة في: {langs}. تبقى الأجزاء الناقصة باللغة الرئيسية.",
} satisfies Record<string, string>;

export default {
  "Allinea a destra":
    "محاذاة لليمين",
  "Allinea a sinistra":
    "محاذاة لليسار",
  "Applica":
    "تطبيق",
  "Barrato":
    "يتوسطه خط",
  "Capitolo non numerato":
    "فصل غير مرقّم",
  "Centra":
    "توسيط",
  "Citazione":
    "اقتباس",
  "Clic per modificare":
    "انقر للتعديل",
  "Colore del foglio":
    "لون الورقة",
  "Corsivo":
    "مائل",
  "Didascalia…":
    "التسمية التوضيحية…",
  "Doppio clic per cambiare fonte o pagina":
    "انقر نقرًا مزدوجًا لتغيير المصدر أو الصفحة",
  "Doppio clic per modificare":
    "انقر نقرًا مزدوجًا للتعديل",
  "Elenco numerato":
    "قائمة مرقّمة",
  "Elenco puntato":
    "قائمة نقطية",
  "Elimina la nota":
    "حذف الحاشية",
  "Facoltativo":
    "اختياري",
  "Formattazione":
    "التنسيق",
  "Giustifica":
    "ضبط",
  "G":
    "B",
  "C":
    "I",
  "S":
    "U",
  "Grassetto":
    "غامق",
  "I video di YouTube vengono incorporati nella versione web; in Word e PDF diventano un link.":
    "تُضمَّن مقاطع YouTube في نسخة الويب، وتصبح رابطًا في Word وPDF.",
  "Il punto di arrivo di questo rimando è stato eliminato":
    "تم حذف وجهة هذه الإحالة",
  "Immagine non trovata nel gestore immagini":
    "لم يُعثر على الصورة في مدير الصور",
  "Indagine non trovata: è stata eliminata?":
    "لم يُعثر على الاستبيان: هل تم حذفه؟",
  "Indirizzo (URL)":
    "العنوان (URL)",
  "Indirizzo del video":
    "عنوان الفيديو",
  "Indirizzo del video non riconosciuto.":
    "لم يُتعرَّف على عنوان الفيديو.",
  "Inserisci":
    "إدراج",
  "Inserisci link":
    "إدراج رابط",
  "Inserisci video":
    "إدراج فيديو",
  "Intestazione dalla seconda pagina del capitolo":
    "الترويسة من الصفحة الثانية للفصل",
  "La fonte di questa citazione è stata eliminata":
    "تم حذف مصدر هذا الاستشهاد",
  "Larghezza":
    "العرض",
  "Linea separatrice":
    "خط فاصل",
  "Link":
    "رابط",
  "Modifica il report":
    "تعديل التقرير",
  "Modifica link":
    "تعديل الرابط",
  "Nessuna risposta ancora: il report si riempirà quando arriveranno i risultati.":
    "لا توجد إجابات بعد: سيمتلئ التقرير عند وصول النتائج.",
  "Nome del segnalibro (es. «Definizione di mobilità dolce»):":
    "اسم الإشارة المرجعية (مثلًا «تعريف التنقل اللطيف»):",
  "Nota a piè di pagina":
    "حاشية سفلية",
  "Nota vuota":
    "حاشية فارغة",
  "Note del capitolo":
    "حواشي الفصل",
  "Oppure scegli tra le risorse salvate":
    "أو اختر من الموارد المحفوظة",
  "Pagina PDF allegata, non modificabile":
    "صفحة PDF مرفقة، مقفلة",
  "Pagina non disponibile":
    "الصفحة غير متاحة",
  "Paragrafo (1.1)":
    "قسم (1.1)",
  "Report dell’indagine":
    "تقرير الاستبيان",
  "Rimuovi dal testo":
    "إزالة من النص",
  "Rimuovi formattazione":
    "مسح التنسيق",
  "Rimuovi link":
    "إزالة الرابط",
  "Ripeti":
    "إعادة",
  "Segnalibro":
    "إشارة مرجعية",
  "Sottolineato":
    "تسطير",
  "Sottoparagrafo (1.1.1)":
    "قسم فرعي (1.1.1)",
  "Stile del paragrafo":
    "نمط الفقرة",
  "Testo":
    "نص",
  "Testo del link":
    "نص الرابط",
  "Testo della nota…":
    "نص الحاشية…",
  "Titolo del capitolo":
    "عنوان الفصل",
  "Titolo del video":
    "عنوان الفيديو",
  "Togli questa pagina dalla tesi":
    "إزالة هذه الصفحة من الأطروحة",
  "Vai a: {title}  ({key}+clic)":
    "انتقل إلى: {title}  ({key}+نقرة)",
  "Vai al richiamo":
    "الانتقال إلى الإشارة",
  "Vai al richiamo nel testo":
    "الانتقال إلى موضع الإشارة في النص",
  "Video":
    "فيديو",
  "Zoom":
    "تكبير",
  "rimando non valido":
    "إحالة غير صالحة",
  "si aggiorna da solo quando cambiano le risposte":
    "يتحدّث تلقائيًا عند تغيّر الإجابات",
} satisfies Record<string, string>;

export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "في كل حفظ ينسخ Folium الأطروحة إلى هذا المجلد: اختر مجلدًا متزامنًا مع السحابة لتبقى لديك نسخة آمنة دائمًا.",
  "Annulla":
    "إلغاء",
  "Aperte di recente":
    "المفتوحة مؤخرًا",
  "Apri una tesi":
    "فتح أطروحة",
  "Attiva il backup automatico a ogni salvataggio":
    "تفعيل النسخ الاحتياطي التلقائي عند كل حفظ",
  "Avvisami quando esce una nuova versione":
    "أعلمني عند صدور إصدار جديد",
  "Backup automatico":
    "النسخ الاحتياطي التلقائي",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "فشل النسخ الاحتياطي التلقائي: تحقّق من المجلد في الإعدادات.",
  "Cambia cartella":
    "تغيير المجلد",
  "Capitoli":
    "الفصول",
  "Chiudi":
    "إغلاق",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "توجد تغييرات غير محفوظة. هل تريد فتح أطروحة أخرى على أي حال؟",
  "Copia automatica del {date}":
    "نسخة تلقائية بتاريخ {date}",
  "File della tesi scaricato":
    "تم تنزيل ملف الأطروحة",
  "Funzione disponibile solo nell’app desktop":
    "هذه الميزة متاحة فقط في تطبيق سطح المكتب",
  "Risposta troppo grande":
    "الاستجابة كبيرة جدًا",
  "Il file non è una tesi Folium valida.":
    "الملف ليس أطروحة Folium صالحة.",
  "Impossibile aprire il file: {msg}":
    "تعذّر فتح الملف: {msg}",
  "Impostazioni":
    "الإعدادات",
  "La tesi «{title}» ha modifiche non salvate.":
    "في الأطروحة «{title}» تغييرات غير محفوظة.",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "الأطروحة مجمّدة للطباعة: يتطلب تعديلها رمز إلغاء القفل.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "تبقى مفاتيح الخدمات في الذاكرة فقط حتى الإغلاق: سلسلة مفاتيح النظام غير متاحة.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "تعذّرت قراءة الإعدادات فأُعيدت إلى الوضع الافتراضي. تم الاحتفاظ بالملف القديم.",
  "Lingua dell’interfaccia":
    "لغة الواجهة",
  "Modifiche non salvate":
    "تغييرات غير محفوظة",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "في المتصفح لا تُحفظ مفاتيح الخدمات.",
  "Non ancora salvata":
    "لم تُحفظ بعد",
  "Non salvare":
    "عدم الحفظ",
  "Nuova tesi":
    "أطروحة جديدة",
  "Nuovo capitolo":
    "فصل جديد",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "هنا تكتب أطروحتك، من المخطط الأول حتى النسخة المعدّة للمطبعة.",
  "Riprendi «{title}»":
    "متابعة «{title}»",
  "Salva":
    "حفظ",
  "Salva con nome…":
    "حفظ باسم…",
  "Salvare le modifiche?":
    "هل تريد حفظ التغييرات؟",
  "Salvata":
    "محفوظة",
  "Salvataggio non riuscito: {msg}":
    "فشل الحفظ: {msg}",
  "Scegli la cartella…":
    "اختيار المجلد…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "إذا أغلقت دون حفظ، فستبقى آخر التغييرات في النسخة الاحتياطية التلقائية فقط.",
  "Senza titolo":
    "بلا عنوان",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "أنت تستخدم Folium في المتصفح: الملفات والطباعة وسلسلة المفاتيح متاحة فقط في تطبيق سطح المكتب.",
  "Tema: automatico":
    "السمة: تلقائية",
  "Tema: chiaro":
    "السمة: فاتحة",
  "Tema: scuro":
    "السمة: داكنة",
  "Tesi salvata":
    "تم حفظ الأطروحة",
  "Tesi senza titolo":
    "أطروحة بلا عنوان",
  "Testo del capitolo":
    "نص الفصل",
  "Ti diamo il benvenuto in Folium":
    "مرحبًا بك في Folium",
  "Titolo della tesi":
    "عنوان الأطروحة",
  "Si è verificato un errore":
    "حدث خطأ",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "تعذّر عرض هذا الجزء من التطبيق. الأطروحات المحفوظة والنسخة التلقائية في أمان.",
  "Riprova":
    "أعد المحاولة",
  "Ricarica l’app":
    "أعد تحميل التطبيق",
  "Salvataggio automatico non riuscito: {msg}":
    "فشل الحفظ التلقائي: {msg}",
} satisfies Record<string, string>;

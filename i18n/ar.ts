export default {
  "Avvisami quando esce una nuova versione":
    "أعلمني عند صدور إصدار جديد",
  "Chiudi":
    "إغلاق",
  "Funzione disponibile solo nell’app desktop":
    "هذه الميزة متاحة فقط في تطبيق سطح المكتب",
  "Il file non è una tesi Folium valida.":
    "الملف ليس أطروحة Folium صالحة.",
  "Impostazioni":
    "الإعدادات",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "الأطروحة مجمّدة للطباعة: يتطلب تعديلها رمز إلغاء القفل.",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "تبقى مفاتيح الخدمات في الذاكرة فقط حتى الإغلاق: سلسلة مفاتيح النظام غير متاحة.",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "تعذّرت قراءة الإعدادات فأُعيدت إلى الوضع الافتراضي. تم الاحتفاظ بالملف القديم.",
  "Lingua dell’interfaccia":
    "لغة الواجهة",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "في المتصفح لا تُحفظ مفاتيح الخدمات.",
  "Nuovo capitolo":
    "فصل جديد",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "هنا تكتب أطروحتك، من المخطط الأول حتى النسخة المعدّة للمطبعة.",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "أنت تستخدم Folium في المتصفح: الملفات والطباعة وسلسلة المفاتيح متاحة فقط في تطبيق سطح المكتب.",
  "Tema: automatico":
    "السمة: تلقائية",
  "Tema: chiaro":
    "السمة: فاتحة",
  "Tema: scuro":
    "السمة: داكنة",
  "Ti diamo il benvenuto in Folium":
    "مرحبًا بك في Folium",
} satisfies Record<string, string>;

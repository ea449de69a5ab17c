// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "«{word}» غير موجودة في القواميس: {names}.",
  "Parola non trovata":
    "الكلمة غير موجودة",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "تعذّر الوصول إلى LanguageTool: التدقيق بالقواميس المخصصة.",
  "Correttore non raggiungibile: riprova più tardi.":
    "تعذّر الوصول إلى المدقق: حاول لاحقًا.",
  "Correttore del sistema attivo":
    "مدقق النظام مفعّل",
  "Correttore spento":
    "المدقق متوقف",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "لا يوجد قاموس مخصص للغة {lang}: أضِفه من الإعدادات.",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "لا يدعم LanguageTool اللغة {lang}: يمكنك إضافة قاموس مخصص من الإعدادات.",
  "Controllo in corso…":
    "جارٍ التدقيق…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "{n} ملاحظات في الفصل: انقر على الكلمات المسطّرة",
  "Nessun errore trovato":
    "لم يتم العثور على أخطاء",
  "Grammatica":
    "القواعد",
  "Stile":
    "الأسلوب",
  "Aggiungi al dizionario":
    "إضافة إلى القاموس",
  "(elimina)":
    "(حذف)",
  "Ancora nessuna parola.":
    "لا توجد كلمات بعد.",
  "Chiave API Premium":
    "مفتاح API المميز",
  "Correttore del sistema":
    "مدقق النظام",
  "Correttore ortografico e grammaticale":
    "المدقق الإملائي والنحوي",
  "Dizionario personale":
    "القاموس الشخصي",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "مجاني ومن دون مفتاح: يدقق الإملاء والقواعد وعلامات الترقيم والأسلوب في أكثر من 30 لغة (تدقيقات قليلة للصينية واليابانية). تُرسل الفقرات إلى خدمة LanguageTool.",
  "Indirizzo del server":
    "عنوان الخادم",
  "LanguageTool (consigliato)":
    "LanguageTool (موصى به)",
  "Nome utente Premium":
    "اسم المستخدم المميز",
  "Server LanguageTool e account Premium (facoltativo)":
    "خادم LanguageTool والحساب المميز (اختياري)",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "الإملاء فقط، بالقواميس التي تحمّلها أدناه (Hunspell، قوائم كلمات). يعمل دون اتصال وبأي لغة؛ لا يُرسل شيء خارج الحاسوب.",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "الإملاء فقط، بالقواميس المثبتة على الحاسوب. يعمل دون اتصال.",
  "Togli {word} dal dizionario personale":
    "إزالة {word} من القاموس الشخصي",
};

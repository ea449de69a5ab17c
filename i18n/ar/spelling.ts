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
  "Ignora":
    "تجاهل",
  "Assistente":
    "المساعد",
  "(elimina)":
    "(حذف)",
};

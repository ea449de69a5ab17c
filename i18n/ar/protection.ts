// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "8 أحرف على الأقل.",
  "Apri":
    "فتح",
  "Cambia la password":
    "تغيير كلمة المرور",
  "Cambia password":
    "تغيير كلمة المرور",
  "Codice copiato.":
    "تم نسخ الرمز.",
  "Codice di recupero":
    "رمز الاسترداد",
  "Codice salvato nel file.":
    "تم حفظ الرمز في الملف.",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "مع كلمة مرور يُشفَّر ملف الأطروحة والنسخة التلقائية والنسخ الاحتياطية: لا يمكن لأحد قراءتها دون كلمة المرور أو رمز الاسترداد.",
  "Conferma":
    "تأكيد",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "احفظ هذا الرمز في مكان آمن (ليس في مجلد الأطروحة نفسه). يفتح الأطروحة إذا نسيت كلمة المرور. دون كلمة المرور ودون هذا الرمز لا يمكن لأحد استعادة الأطروحة، ولا حتى مؤلف Folium.",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "احتفظ به: يفتح الأطروحة إذا نسيت كلمة المرور. دون كلمة المرور أو الرمز لا يمكن لأحد استعادة الأطروحة.",
  "Copia automatica cifrata: serve la password":
    "نسخة تلقائية مشفرة: يلزم إدخال كلمة المرور",
  "Copia non riuscita: trascrivi il codice a mano.":
    "تعذّر النسخ: دوّن الرمز يدويًا.",
  "Fatto, l’ho salvato":
    "تم، لقد حفظته",
  "Folium — codice di recupero della tesi":
    "Folium — رمز استرداد الأطروحة",
  "Genera nuovo codice":
    "إنشاء رمز جديد",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "أنشئ رمز استرداد جديدًا. لن يعمل الرمز القديم بعد ذلك. لا تتغير كلمة المرور.",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "فهمت: دون كلمة المرور ودون رمز الاسترداد لا يمكن فتح الأطروحة بعد الآن.",
  "Ho dimenticato la password":
    "نسيت كلمة المرور",
  "Il file cifrato è danneggiato.":
    "الملف المشفر تالف.",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "سيعود ملف الأطروحة غير مشفر، ويمكن لأي شخص فتحه دون كلمة مرور. هل تريد المتابعة؟",
  "Il promemoria non può contenere la password.":
    "لا يمكن أن يحتوي التذكير على كلمة المرور.",
  "Inserisci il codice di recupero per aprire la tesi.":
    "أدخل رمز الاسترداد لفتح الأطروحة.",
  "Inserisci la password per aprire la tesi.":
    "أدخل كلمة المرور لفتح الأطروحة.",
  "La cifratura non è disponibile su questo sistema.":
    "التشفير غير متاح على هذا النظام.",
  "La tesi non è protetta":
    "الأطروحة غير محمية",
  "La tesi è ora protetta con la password.":
    "الأطروحة محمية الآن بكلمة المرور.",
  "Le password non coincidono.":
    "كلمتا المرور غير متطابقتين.",
  "Nessuna tesi aperta":
    "لا توجد أطروحة مفتوحة",
  "Nuovo codice di recupero":
    "رمز استرداد جديد",
  "Nuovo codice di recupero generato.":
    "تم إنشاء رمز استرداد جديد.",
  "Password":
    "كلمة المرور",
  "Password della tesi":
    "كلمة مرور الأطروحة",
  "Password non corretta.":
    "كلمة المرور غير صحيحة.",
  "Password o codice di recupero non corretti.":
    "كلمة المرور أو رمز الاسترداد غير صحيح.",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "لتعديل حماية الأطروحة، أكّد باستخدام كلمة المرور الحالية.",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "تذكير (اختياري، يمكن لأي شخص قراءته)",
  "Promemoria: {hint}":
    "تذكير: {hint}",
  "Proteggi con una password…":
    "الحماية بكلمة مرور…",
  "Proteggi la tesi":
    "حماية الأطروحة",
  "Proteggi la tesi con una password":
    "حماية الأطروحة بكلمة مرور",
  "Protezione":
    "الحماية",
  "Protezione della tesi":
    "حماية الأطروحة",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "هذه الأطروحة مشفرة بكلمة مرور. لا يمكن قراءة ملف ‎.folium والنسخة التلقائية دونها.",
  "Ripeti la password":
    "أعد كتابة كلمة المرور",
  "Riprendi la tesi protetta":
    "استئناف الأطروحة المحمية",
  "Salva in un file":
    "حفظ في ملف",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "أُلغي الحفظ: لم يتم تفعيل الحماية.",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "تعذّر الحفظ: يسري التغيير عند الحفظ التالي.",
  "Tesi protetta":
    "أطروحة محمية",
  "Togli la password":
    "إزالة كلمة المرور",
  "Togliere la protezione?":
    "إزالة الحماية؟",
  "Usa la password":
    "استخدام كلمة المرور",
} satisfies Record<string, string>;

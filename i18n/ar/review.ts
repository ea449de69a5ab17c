export default {
  "Approva e blocca":
    "اعتماد وقفل",
  "Approvato":
    "معتمد",
  "Approvato da {by}":
    "اعتمده {by}",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "هل تريد تفعيل عملية المراجعة؟ في مرحلة المطبعة سيتم التحقق من أن جميع الفصول معتمدة وغير معدلة.",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "تم تصدير الفصول إلى مجلد «Revisione» وفتح البريد الإلكتروني.",
  "Capitoli inviati al relatore":
    "أُرسلت الفصول إلى المشرف",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "تم تنزيل الفصول وفتح البريد الإلكتروني: تذكّر إرفاقها.",
  "Capitolo approvato":
    "تم اعتماد الفصل",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "اعتمد {by} الفصل. المحتوى مقفل.",
  "Capitolo approvato e bloccato.":
    "تم اعتماد الفصل وقفله.",
  "Capitolo approvato. Il contenuto è bloccato.":
    "الفصل معتمد. المحتوى مقفل.",
  "Capitolo non inviato per la revisione.":
    "لم يُرسل الفصل للمراجعة.",
  "Capitolo scongelato":
    "تم فتح قفل الفصل",
  "Codice di approvazione":
    "رمز الاعتماد",
  "Codice di approvazione non corretto.":
    "رمز الاعتماد غير صحيح.",
  "Da inviare":
    "للإرسال",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "هل تريد إيقاف عملية المراجعة؟ لن تُجري مرحلة المطبعة أي تحقق بعد الآن. تبقى العملية مسجلة.",
  "E-mail aperta.":
    "تم فتح البريد الإلكتروني.",
  "E-mail del relatore":
    "البريد الإلكتروني للمشرف",
  "Esporta il registro in PDF":
    "تصدير السجل بصيغة PDF",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "توضع الملفات في مجلد «Revisione» (إذا أعددت النسخ الاحتياطي السحابي) أو تُنزَّل، ويُفتح البريد الإلكتروني المعبأ مسبقًا.",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "عُدّل الفصل بعد الإرسال: أرسله إلى المشرف مرة أخرى.",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "أدخل رمز الاعتماد الذي أبلغك به المشرف واسمه.",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "أدخل أولًا البريد الإلكتروني للمشرف أدناه.",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "أرسل الفصول إلى المشرف، واحصل على الاعتماد، واقفل الفصول المعتمدة بالعلامة المائية «معتمد». يرتبط الاعتماد ببصمة المحتوى: إذا تغيّر الفصل، وجب اعتماده من جديد.",
  "Invia i capitoli selezionati al relatore":
    "إرسال الفصول المحددة إلى المشرف",
  "Inviato":
    "أُرسل",
  "L’e-mail del relatore non è valida.":
    "البريد الإلكتروني للمشرف غير صالح.",
  "Modifica con revisione disattivata":
    "تعديل والمراجعة متوقفة",
  "Modificato dopo l’approvazione":
    "عُدّل بعد الاعتماد",
  "Mostra il registro ({n})":
    "إظهار السجل ({n})",
  "Nascondi il registro":
    "إخفاء السجل",
  "Nessun evento registrato.":
    "لا توجد أحداث مسجلة.",
  "Nome e cognome del relatore":
    "الاسم الكامل للمشرف",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "لا يظهر أبدًا في الأطروحة؛ يُستخدم للإرسال فقط.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "لفتح قفل الفصل «{ch}» أدخل كلمة مرور الأطروحة.",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "لفتح قفل الفصل «{ch}» أدخل كلمة مرور الأطروحة. سيفقد العلامة المائية «معتمد» ويجب اعتماده من جديد.",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "تتطلب هذه الأطروحة اعتماد المشرف للفصول (يُتحقق منه في مرحلة المطبعة)",
  "Registra approvazione":
    "تسجيل الاعتماد",
  "Revisione":
    "المراجعة",
  "Revisione attivata":
    "تم تفعيل المراجعة",
  "Revisione del relatore":
    "مراجعة المشرف",
  "Revisione disattivata":
    "تم إيقاف المراجعة",
  "Scongela":
    "فتح القفل",
};

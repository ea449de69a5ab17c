export default {
  "Apri la Revisione":
    "فتح المراجعة",
  "Avanti":
    "التالي",
  "Codice di sblocco":
    "رمز فك التجميد",
  "Codice di sblocco (almeno 4 caratteri)":
    "رمز فك التجميد (4 أحرف على الأقل)",
  "Codice non corretto.":
    "الرمز غير صحيح.",
  "Conferma e codice":
    "التأكيد والرمز",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "أؤكد: هذه هي النسخة النهائية للمطبعة.",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "أُلغي التجميد: يجب حفظ الأطروحة في ملف.",
  "Congelata":
    "مجمدة",
  "Controlli":
    "الفحوص",
  "Copia Word della versione definitiva salvata":
    "حُفظت نسخة Word من النسخة النهائية",
  "Data e ora verranno registrate come fine della tesi.":
    "سيُسجَّل التاريخ والوقت على أنهما نهاية الأطروحة.",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "بعد التجميد لن يعود بالإمكان تعديلها. لفك تجميدها ستحتاج إلى الرمز الذي تختاره الآن: احتفظ به، فلا يمكن استعادته.",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "أعدت قراءة الأطروحة والفحوص: أريد إعداد النسخة النهائية.",
  "I due codici non coincidono.":
    "الرمزان غير متطابقين.",
  "Impagina il PDF per la tipografia":
    "تنضيد ملف PDF للمطبعة",
  "Indietro":
    "رجوع",
  "La tesi verrà salvata e congelata.":
    "سيتم حفظ الأطروحة وتجميدها.",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "جُمّدت الأطروحة للمطبعة في {date}. لتعديلها مرة أخرى أدخل رمز فك التجميد. يُسجَّل فك التجميد في الإحصاءات.",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "نسخة المطبعة هي النسخة النهائية: تُحفظ وتُجمَّد وتُسجَّل نهايةً للأطروحة في الإحصاءات. للتجارب والمسودات استخدم بدلًا من ذلك «Esporta (prova)»، الذي لا يغيّر شيئًا.",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "في معاينة PDF اختر اللغة من القائمة في الأعلى واحفظ ملف PDF لكل لغة.",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "أنشئ الآن ملف PDF للمطبعة. يمكنك أيضًا حفظ نسخة بصيغة Word.",
  "Revisione del relatore: la tesi non è pronta.":
    "مراجعة المشرف: الأطروحة غير جاهزة.",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "المراجعة: {n} من الفصول غير معتمدة أو عُدّلت. عالج ذلك قبل التجميد.",
  "Ripeti il codice":
    "أعد كتابة الرمز",
  "Salva anche in Word":
    "احفظ أيضًا بصيغة Word",
  "Salva e congela":
    "حفظ وتجميد",
  "Scongela la tesi":
    "فك تجميد الأطروحة",
  "Scongela…":
    "فك التجميد…",
  "Sono autorizzato a modificare la versione definitiva.":
    "أنا مخوَّل بتعديل النسخة النهائية.",
  "Tesi congelata il {date}.":
    "جُمّدت الأطروحة في {date}.",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "الأطروحة مجمدة للمطبعة منذ {date}: للقراءة فقط.",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "فُك تجميد الأطروحة: يمكنك تعديلها مجددًا.",
  "Tipografia":
    "المطبعة",
  "Tipografia (congelata)":
    "المطبعة (مجمدة)",
  "Tipografia — versione definitiva":
    "المطبعة — النسخة النهائية",
  "Tipografia: versione definitiva":
    "المطبعة: النسخة النهائية",
  "Trascrizioni in appendice":
    "النصوص المفرغة في الملحق",
  "Versione definitiva: salva e congela la tesi":
    "النسخة النهائية: احفظ الأطروحة وجمّدها",
  "modificato dopo l’approvazione":
    "عُدّل بعد الاعتماد",
  "non approvato":
    "غير معتمد",
};

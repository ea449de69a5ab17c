export default {
  "Apri la Revisione":
    "打开审阅",
  "Avanti":
    "下一步",
  "Codice di sblocco":
    "解锁码",
  "Codice di sblocco (almeno 4 caratteri)":
    "解锁码（至少 4 个字符）",
  "Codice non corretto.":
    "代码不正确。",
  "Conferma e codice":
    "确认与代码",
  "Confermo: questa è la versione definitiva per la tipografia.":
    "我确认：这是交付印刷的最终版本。",
  "Congelamento annullato: la tesi deve essere salvata su file.":
    "冻结已取消：论文必须保存到文件。",
  "Congelata":
    "已冻结",
  "Controlli":
    "检查",
  "Copia Word della versione definitiva salvata":
    "最终版本的 Word 副本已保存",
  "Data e ora verranno registrate come fine della tesi.":
    "日期和时间将记录为论文的完成时间。",
  "Dopo il congelamento non sarà più possibile modificarla. Per sbloccarla servirà il codice che scegli ora: conservalo, non può essere recuperato.":
    "冻结后将无法再修改。解锁需要你现在选择的代码：请妥善保存，它无法找回。",
  "Ho riletto la tesi e i controlli: voglio preparare la versione definitiva.":
    "我已重读论文和检查结果：我要准备最终版本。",
  "I due codici non coincidono.":
    "两个代码不一致。",
  "Impagina il PDF per la tipografia":
    "为印刷排版 PDF",
  "Indietro":
    "返回",
  "La tesi verrà salvata e congelata.":
    "论文将被保存并冻结。",
  "La tesi è stata congelata per la tipografia il {date}. Per modificarla di nuovo inserisci il codice di sblocco. Lo scongelamento viene registrato nelle statistiche.":
    "论文已于 {date} 为印刷冻结。如需再次修改，请输入解锁码。解冻会记录在统计中。",
  "La versione per la tipografia è quella definitiva: viene salvata, congelata e registrata come fine della tesi nelle statistiche. Per prove e bozze usa invece «Esporta (prova)», che non modifica nulla.":
    "印刷版本即最终版本：它会被保存、冻结，并在统计中记录为论文的完成。试印和草稿请改用“Esporta (prova)”，它不会更改任何内容。",
  "Nell’anteprima del PDF scegli la lingua dal menu in alto e salva un PDF per ciascuna.":
    "在 PDF 预览中从顶部菜单选择语言，并为每种语言保存一个 PDF。",
  "Ora crea il PDF per la tipografia. Puoi salvarne anche una copia in Word.":
    "现在创建用于印刷的 PDF。你也可以保存一份 Word 副本。",
  "Revisione del relatore: la tesi non è pronta.":
    "导师审阅：论文尚未就绪。",
  "Revisione: {n} capitoli non sono approvati o sono stati modificati. Risolvi prima di congelare.":
    "审阅：{n} 个章节未获批准或已被修改。请在冻结前解决。",
  "Ripeti il codice":
    "重复代码",
  "Salva anche in Word":
    "同时保存为 Word",
  "Salva e congela":
    "保存并冻结",
  "Scongela la tesi":
    "解冻论文",
  "Scongela…":
    "解冻…",
  "Sono autorizzato a modificare la versione definitiva.":
    "我有权修改最终版本。",
  "Tesi congelata il {date}.":
    "论文已于 {date} 冻结。",
  "Tesi congelata per la tipografia il {date}: sola lettura.":
    "论文已于 {date} 为印刷冻结：只读。",
  "Tesi scongelata: puoi di nuovo modificarla.":
    "论文已解冻：你可以再次修改。",
  "Tipografia":
    "印刷",
  "Tipografia (congelata)":
    "印刷（已冻结）",
  "Tipografia — versione definitiva":
    "印刷 — 最终版本",
  "Tipografia: versione definitiva":
    "印刷：最终版本",
  "Trascrizioni in appendice":
    "附录中的转录",
  "Versione definitiva: salva e congela la tesi":
    "最终版本：保存并冻结论文",
  "modificato dopo l’approvazione":
    "批准后已修改",
  "non approvato":
    "未批准",
};

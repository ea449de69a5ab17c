export default {
  "Approva e blocca":
    "批准并锁定",
  "Approvato":
    "已批准",
  "Approvato da {by}":
    "由 {by} 批准",
  "Attivare il processo di revisione? In fase di Tipografia verrà verificato che tutti i capitoli siano approvati e non modificati.":
    "要启用审阅流程吗？在印刷阶段将检查所有章节是否均已批准且未被修改。",
  "Capitoli esportati nella cartella «Revisione» e e-mail aperta.":
    "章节已导出到“Revisione”文件夹，并已打开电子邮件。",
  "Capitoli inviati al relatore":
    "已将章节发送给导师",
  "Capitoli scaricati ed e-mail aperta: ricordati di allegarli.":
    "章节已下载，电子邮件已打开：请记得添加附件。",
  "Capitolo approvato":
    "章节已批准",
  "Capitolo approvato da {by}. Il contenuto è bloccato.":
    "章节已由 {by} 批准。内容已锁定。",
  "Capitolo approvato e bloccato.":
    "章节已批准并锁定。",
  "Capitolo approvato. Il contenuto è bloccato.":
    "章节已批准。内容已锁定。",
  "Capitolo non inviato per la revisione.":
    "章节未发送审阅。",
  "Capitolo scongelato":
    "章节已解锁",
  "Codice di approvazione":
    "批准码",
  "Codice di approvazione non corretto.":
    "批准码不正确。",
  "Da inviare":
    "待发送",
  "Disattivare il processo di revisione? La Tipografia non farà più verifiche. L’operazione resta registrata.":
    "要停用审阅流程吗？印刷阶段将不再进行检查。此操作会被记录。",
  "E-mail aperta.":
    "电子邮件已打开。",
  "E-mail del relatore":
    "导师的电子邮件",
  "Esporta il registro in PDF":
    "将日志导出为 PDF",
  "I file vengono messi nella cartella «Revisione» (se hai impostato il backup su cloud) o scaricati, e si apre l’e-mail precompilata.":
    "文件会放入“Revisione”文件夹（如果你设置了云备份）或被下载，并打开预填的电子邮件。",
  "Il capitolo è stato modificato dopo l’invio: invialo di nuovo al relatore.":
    "章节在发送后被修改：请重新发送给导师。",
  "Inserisci il codice di approvazione che il relatore ti ha comunicato e il suo nome.":
    "输入导师告诉你的批准码及其姓名。",
  "Inserisci prima l’e-mail del relatore qui sotto.":
    "请先在下方输入导师的电子邮件。",
  "Invia i capitoli al relatore, ricevi l’approvazione e blocca i capitoli approvati con la filigrana «Approvato». L’approvazione è legata a un’impronta del contenuto: se il capitolo cambia, va riapprovato.":
    "将章节发送给导师，获得批准，并用“已批准”水印锁定已批准的章节。批准与内容的指纹绑定：章节一旦更改，就需要重新批准。",
  "Invia i capitoli selezionati al relatore":
    "将所选章节发送给导师",
  "Inviato":
    "已发送",
  "L’e-mail del relatore non è valida.":
    "导师的电子邮件无效。",
  "Modifica con revisione disattivata":
    "审阅停用时的修改",
  "Modificato dopo l’approvazione":
    "批准后已修改",
  "Mostra il registro ({n})":
    "显示日志（{n}）",
  "Nascondi il registro":
    "隐藏日志",
  "Nessun evento registrato.":
    "没有记录任何事件。",
  "Nome e cognome del relatore":
    "导师的姓名",
  "Non viene mai mostrata sulla tesi; serve solo per l’invio.":
    "绝不会显示在论文中；仅用于发送。",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi.":
    "要解锁章节“{ch}”，请输入论文密码。",
  "Per scongelare il capitolo «{ch}» inserisci la password della tesi. Perderà la filigrana «Approvato» e andrà riapprovato.":
    "要解锁章节“{ch}”，请输入论文密码。它将失去“已批准”水印，并需要重新批准。",
  "Questa tesi richiede l’approvazione dei capitoli dal relatore (verificata alla Tipografia)":
    "本论文的章节需要导师批准（在印刷阶段检查）",
  "Registra approvazione":
    "记录批准",
  "Revisione":
    "审阅",
  "Revisione attivata":
    "审阅已启用",
  "Revisione del relatore":
    "导师审阅",
  "Revisione disattivata":
    "审阅已停用",
  "Scongela":
    "解锁",
};

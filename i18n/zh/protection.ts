// The interface texts of the thesis's password protection.
export default {
  "Almeno 8 caratteri.":
    "至少 8 个字符。",
  "Apri":
    "打开",
  "Cambia la password":
    "更改密码",
  "Cambia password":
    "更改密码",
  "Codice copiato.":
    "代码已复制。",
  "Codice di recupero":
    "恢复码",
  "Codice salvato nel file.":
    "代码已保存到文件。",
  "Con una password il file della tesi, la copia automatica e i backup vengono cifrati: senza la password o il codice di recupero nessuno può leggerli.":
    "设置密码后，论文文件、自动副本和备份都会加密：没有密码或恢复码，任何人都无法读取。",
  "Conferma":
    "确认",
  "Conserva questo codice in un posto sicuro (non nella stessa cartella della tesi). Apre la tesi se dimentichi la password. Senza la password e senza questo codice, la tesi non è recuperabile da nessuno, nemmeno dall’autore di Folium.":
    "请将此代码保存在安全的地方（不要与论文放在同一文件夹）。忘记密码时可用它打开论文。没有密码也没有此代码，任何人都无法恢复论文，包括 Folium 的作者。",
  "Conservalo: apre la tesi se dimentichi la password. Senza password né codice, la tesi non è recuperabile da nessuno.":
    "请妥善保存：忘记密码时可用它打开论文。没有密码也没有代码，任何人都无法恢复论文。",
  "Copia automatica cifrata: serve la password":
    "加密的自动副本：需要密码",
  "Copia non riuscita: trascrivi il codice a mano.":
    "复制失败：请手动抄下代码。",
  "Fatto, l’ho salvato":
    "好了，我已保存",
  "Folium — codice di recupero della tesi":
    "Folium — 论文恢复码",
  "Genera nuovo codice":
    "生成新代码",
  "Genera un nuovo codice di recupero. Il vecchio codice non funzionerà più. La password non cambia.":
    "生成新的恢复码。旧代码将失效。密码不变。",
  "Ho capito: senza la password e senza il codice di recupero la tesi non si può più aprire.":
    "我明白：没有密码也没有恢复码，论文将无法再打开。",
  "Ho dimenticato la password":
    "我忘记了密码",
  "Il file cifrato è danneggiato.":
    "加密文件已损坏。",
  "Il file della tesi tornerà in chiaro, apribile da chiunque senza password. Vuoi procedere?":
    "论文文件将恢复为未加密状态，任何人无需密码即可打开。要继续吗？",
  "Il promemoria non può contenere la password.":
    "提示中不能包含密码。",
  "Inserisci il codice di recupero per aprire la tesi.":
    "输入恢复码以打开论文。",
  "Inserisci la password per aprire la tesi.":
    "输入密码以打开论文。",
  "La cifratura non è disponibile su questo sistema.":
    "此系统上无法使用加密。",
  "La tesi non è protetta":
    "论文未受保护",
  "La tesi è ora protetta con la password.":
    "论文现已受密码保护。",
  "Le password non coincidono.":
    "两次输入的密码不一致。",
  "Nessuna tesi aperta":
    "没有打开的论文",
  "Nuovo codice di recupero":
    "新的恢复码",
  "Nuovo codice di recupero generato.":
    "已生成新的恢复码。",
  "Password":
    "密码",
  "Password della tesi":
    "论文密码",
  "Password non corretta.":
    "密码不正确。",
  "Password o codice di recupero non corretti.":
    "密码或恢复码不正确。",
  "Per modificare la protezione della tesi, conferma con la password attuale.":
    "要更改论文的保护设置，请输入当前密码确认。",
  "Promemoria (facoltativo, leggibile da chiunque)":
    "提示（可选，任何人都可看到）",
  "Promemoria: {hint}":
    "提示：{hint}",
  "Proteggi con una password…":
    "用密码保护…",
  "Proteggi la tesi":
    "保护论文",
  "Proteggi la tesi con una password":
    "用密码保护论文",
  "Protezione":
    "保护",
  "Protezione della tesi":
    "论文保护",
  "Questa tesi è cifrata con una password. Il file .folium e la copia automatica non sono leggibili senza di essa.":
    "此论文已用密码加密。没有密码无法读取 .folium 文件和自动副本。",
  "Ripeti la password":
    "再次输入密码",
  "Riprendi la tesi protetta":
    "继续受保护的论文",
  "Salva in un file":
    "保存到文件",
  "Salvataggio annullato: la protezione non è stata attivata.":
    "保存已取消：未启用保护。",
  "Salvataggio non riuscito: la modifica vale dal prossimo salvataggio.":
    "保存失败：更改将在下次保存时生效。",
  "Tesi protetta":
    "受保护的论文",
  "Togli la password":
    "移除密码",
  "Togliere la protezione?":
    "移除保护？",
  "Usa la password":
    "使用密码",
} satisfies Record<string, string>;

// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "“{word}”不在词典中：{names}。",
  "Parola non trovata":
    "未找到该词",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "无法连接 LanguageTool：改用自定义词典检查。",
  "Correttore non raggiungibile: riprova più tardi.":
    "无法连接检查器：请稍后再试。",
  "Correttore del sistema attivo":
    "系统检查器已启用",
  "Correttore spento":
    "检查器已关闭",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "没有{lang}的自定义词典：请在设置中添加。",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool 不支持{lang}：你可以在设置中添加自定义词典。",
  "Controllo in corso…":
    "正在检查…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "本章有 {n} 处提示：点击带下划线的词",
  "Nessun errore trovato":
    "未发现错误",
  "Grammatica":
    "语法",
  "Stile":
    "风格",
  "Aggiungi al dizionario":
    "添加到词典",
  "(elimina)":
    "（删除）",
  "Ancora nessuna parola.":
    "还没有单词。",
  "Chiave API Premium":
    "高级版 API 密钥",
  "Correttore del sistema":
    "系统检查器",
  "Correttore ortografico e grammaticale":
    "拼写和语法检查",
  "Dizionario personale":
    "个人词典",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "免费且无需密钥：检查 30 多种语言的拼写、语法、标点和风格（中文和日文的检查较少）。段落会发送到 LanguageTool 服务。",
  "Indirizzo del server":
    "服务器地址",
  "LanguageTool (consigliato)":
    "LanguageTool（推荐）",
  "Nome utente Premium":
    "高级版用户名",
  "Server LanguageTool e account Premium (facoltativo)":
    "LanguageTool 服务器和高级版账户（可选）",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "仅拼写，使用你在下方加载的词典（Hunspell、单词列表）。无需联网，适用于任何语言；不会向电脑外发送任何内容。",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "仅拼写，使用电脑上安装的词典。无需联网。",
  "Togli {word} dal dizionario personale":
    "从个人词典中移除 {word}",
};

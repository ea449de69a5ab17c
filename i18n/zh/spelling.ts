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
  "Ignora":
    "忽略",
  "Assistente":
    "助手",
  "(elimina)":
    "（删除）",
};

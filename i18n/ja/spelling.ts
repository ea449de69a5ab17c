// Texts of the spelling and grammar checker.
export default {
  "«{word}» non è nei dizionari: {names}.":
    "「{word}」は辞書にありません：{names}。",
  "Parola non trovata":
    "単語が見つかりません",
  "LanguageTool non raggiungibile: controllo con i dizionari personalizzati.":
    "LanguageTool に接続できません：カスタム辞書でチェックしています。",
  "Correttore non raggiungibile: riprova più tardi.":
    "チェッカーに接続できません。しばらくしてからもう一度お試しください。",
  "Correttore del sistema attivo":
    "システムのチェッカーが有効です",
  "Correttore spento":
    "チェッカーはオフです",
  "Nessun dizionario personalizzato per {lang}: aggiungilo nelle impostazioni.":
    "{lang}のカスタム辞書がありません。設定で追加してください。",
  "LanguageTool non supporta {lang}: puoi aggiungere un dizionario personalizzato nelle impostazioni.":
    "LanguageTool は{lang}に対応していません。設定でカスタム辞書を追加できます。",
  "Controllo in corso…":
    "チェック中…",
  "{n} segnalazioni nel capitolo: clic sulle parole sottolineate":
    "この章に {n} 件の指摘があります。下線の付いた語をクリックしてください",
  "Nessun errore trovato":
    "エラーは見つかりませんでした",
  "Grammatica":
    "文法",
  "Stile":
    "スタイル",
  "Aggiungi al dizionario":
    "辞書に追加",
  "Ignora":
    "無視",
  "Assistente":
    "アシスタント",
  "(elimina)":
    "（削除）",
};

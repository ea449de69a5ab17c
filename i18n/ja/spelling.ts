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
  "(elimina)":
    "（削除）",
  "Ancora nessuna parola.":
    "まだ単語はありません。",
  "Chiave API Premium":
    "プレミアム API キー",
  "Correttore del sistema":
    "システムのチェッカー",
  "Correttore ortografico e grammaticale":
    "スペル・文法チェッカー",
  "Dizionario personale":
    "個人辞書",
  "Gratuito e senza chiave: controlla ortografia, grammatica, punteggiatura e stile in oltre 30 lingue (pochi controlli per cinese e giapponese). I paragrafi vengono inviati al servizio LanguageTool.":
    "無料・キー不要：30 以上の言語でスペル、文法、句読点、スタイルをチェックします（中国語と日本語のチェックは少なめ）。段落は LanguageTool サービスに送信されます。",
  "Indirizzo del server":
    "サーバーのアドレス",
  "LanguageTool (consigliato)":
    "LanguageTool（おすすめ）",
  "Nome utente Premium":
    "プレミアムのユーザー名",
  "Server LanguageTool e account Premium (facoltativo)":
    "LanguageTool サーバーとプレミアムアカウント（任意）",
  "Solo ortografia, con i dizionari che carichi qui sotto (Hunspell, elenchi di parole). Funziona senza connessione e in qualsiasi lingua; niente viene inviato fuori dal computer.":
    "スペルのみ。下で読み込む辞書（Hunspell、単語リスト）を使います。オフラインでも、どの言語でも動作し、コンピューターの外には何も送信しません。",
  "Solo ortografia, con i dizionari installati sul computer. Funziona senza connessione.":
    "スペルのみ。コンピューターにインストールされた辞書を使います。オフラインで動作します。",
  "Togli {word} dal dizionario personale":
    "{word} を個人辞書から削除",
};

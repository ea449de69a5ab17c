// The writing assistant and the AI services.
export default {
  "Assistente":
    "アシスタント",
  "Assistente di scrittura":
    "執筆アシスタント",
  "Assistente di scrittura: correttore, sinonimi, contrari, modi di dire, suggerimenti":
    "執筆アシスタント：校正、類義語、対義語、慣用句、提案",
  "Automatica: quella configurata":
    "自動：設定済みのもの",
  "Chiave":
    "キー",
  "Chiave API":
    "API キー",
  "Claude (Anthropic)":
    "Claude (Anthropic)",
  "Claude (Anthropic) — chiave API":
    "Claude (Anthropic) — API キー",
  "Claude ha rifiutato la richiesta":
    "Claude がリクエストを拒否しました",
  "Collega un servizio di IA":
    "AI サービスを接続",
  "Come migliorare la frase":
    "文の改善方法",
  "Come rafforzare il concetto del paragrafo":
    "段落の論旨を強める方法",
  "Contrari":
    "対義語",
  "Copia":
    "コピー",
  "Crea una chiave":
    "キーを作成",
  "Fai clic su una parola o in una frase del testo: qui compaiono sinonimi, contrari e suggerimenti.":
    "本文の単語や文をクリックすると、類義語・対義語・提案がここに表示されます。",
  "Funziona!":
    "動作しています！",
  "Hai scritto":
    "あなたの文",
  "IA":
    "AI",
  "Ignora":
    "無視",
  "Il servizio di IA ha dato una risposta vuota.":
    "AI サービスの回答が空でした。",
  "Il servizio di IA non ha risposto in tempo: riprova più tardi.":
    "AI サービスが時間内に応答しませんでした。後でもう一度お試しください。",
  "Indirizzo del servizio":
    "サービスのアドレス",
  "Intelligenza artificiale da usare":
    "使用する AI",
  "La chiave non viene inviata in chiaro: usa un indirizzo https o un server sul tuo computer.":
    "キーは暗号化なしでは送信しません。https のアドレスか、このコンピューター上のサーバーを使ってください。",
  "La frase è cambiata o contiene citazioni o note: applica il suggerimento a mano.":
    "文が変更されたか、引用や注を含んでいます。提案は手で反映してください。",
  "Modello":
    "モデル",
  "Modello (es. gpt-4o-mini, mistral-large-latest)":
    "モデル（例：gpt-4o-mini、mistral-large-latest）",
  "Modi di dire ed espressioni":
    "慣用句と表現",
  "Nessun servizio di IA collegato. Scegline uno gratuito qui sotto oppure inserisci una chiave Claude nella scheda App.":
    "AI サービスが接続されていません。下から無料のものを選ぶか、「アプリ」タブで Claude のキーを入力してください。",
  "Nessuna":
    "なし",
  "Nessuna IA configurata: aggiungi la chiave nelle impostazioni":
    "AI が設定されていません：設定でキーを追加してください",
  "Ora incolla qui sotto la chiave di {name}.":
    "下に {name} のキーを貼り付けてください。",
  "Ottieni la chiave":
    "キーを取得",
  "Parola":
    "単語",
  "Per riformulare frasi, rafforzare i concetti e ricevere suggerimenti mentre scrivi serve un servizio di intelligenza artificiale: Claude, oppure uno gratuito (Google Gemini, Groq, OpenRouter) o uno che gira sul tuo computer (Ollama).":
    "文の言い換え、論旨の強化、執筆中の提案には AI サービスが必要です：Claude、無料のもの（Google Gemini、Groq、OpenRouter）、またはこのコンピューターで動くもの（Ollama）。",
  "Proposta":
    "提案",
  "Prova":
    "テスト",
  "Quando finisci una frase, l’assistente la rilegge e propone un miglioramento solo se serve davvero.":
    "文を書き終えると、アシスタントが読み返し、本当に必要なときだけ改善を提案します。",
  "Questa parte contiene citazioni o note: copia il testo e sostituiscilo a mano.":
    "この部分には引用や注が含まれます。テキストをコピーして手で置き換えてください。",
  "Questa parte ha corsivi, link o altra formattazione: copia il testo e sostituiscilo a mano.":
    "この部分には斜体、リンク、その他の書式があります。テキストをコピーして手で置き換えてください。",
  "Risposta dell’IA non valida":
    "AI の回答が無効です",
  "Scarica Ollama":
    "Ollama をダウンロード",
  "Servizio compatibile con OpenAI":
    "OpenAI 互換サービス",
  "Servizio compatibile con OpenAI (OpenAI, Mistral, DeepSeek, OpenRouter, Ollama…)":
    "OpenAI 互換サービス（OpenAI、Mistral、DeepSeek、OpenRouter、Ollama…）",
  "Servizio di IA pronto da collegare":
    "すぐに接続できる AI サービス",
  "Sinonimi":
    "類義語",
  "Sinonimi e suggerimenti":
    "類義語と提案",
  "Sinonimi, contrari e modi di dire con l’IA":
    "AI で類義語・対義語・慣用句",
  "Sostituisci":
    "置き換え",
  "Sostituisci il paragrafo":
    "段落を置き換え",
  "Suggerimenti in tempo reale":
    "リアルタイムの提案",
  "Versione proposta":
    "提案された版",
  "a pagamento":
    "有料",
  "attivi":
    "オン",
  "gratis e privato: il modello gira sul tuo computer (serve installare Ollama)":
    "無料でプライベート：モデルはこのコンピューターで動きます（Ollama のインストールが必要）",
  "gratuito con una chiave di Google AI Studio, con limiti giornalieri":
    "Google AI Studio のキーで無料（1 日の上限あり）",
  "gratuito con una chiave, molto veloce":
    "キーがあれば無料、とても高速",
  "modelli gratuiti contrassegnati «:free»":
    "「:free」の付いた無料モデル",
  "modello Claude Opus 5.5":
    "Claude Opus 5.5 モデル",
  "piano gratuito per sperimentare":
    "試用できる無料プラン",
  "spenti":
    "オフ",
  "Fonte: {src}":
    "出典: {src}",
  "Nessun risultato nel dizionario aperto per questa parola.":
    "オープン辞書にこの語の結果はありません。",
} satisfies Record<string, string>;

export default {
  "A ogni salvataggio Folium copia la tesi in questa cartella: scegline una sincronizzata con il cloud per averne sempre una copia al sicuro.":
    "保存するたびに Folium は論文をこのフォルダーにコピーします。クラウドと同期するフォルダーを選べば、常に安全なコピーが残ります。",
  "Annulla":
    "キャンセル",
  "Aperte di recente":
    "最近開いたファイル",
  "Apri una tesi":
    "論文を開く",
  "Attiva il backup automatico a ogni salvataggio":
    "保存するたびに自動でバックアップする",
  "Avvisami quando esce una nuova versione":
    "新しいバージョンが出たら知らせる",
  "Backup automatico":
    "自動バックアップ",
  "Backup automatico non riuscito: controlla la cartella nelle impostazioni.":
    "自動バックアップに失敗しました。設定でフォルダーを確認してください。",
  "Cambia cartella":
    "フォルダーを変更",
  "Capitoli":
    "章",
  "Chiudi":
    "閉じる",
  "Ci sono modifiche non salvate. Aprire comunque un’altra tesi?":
    "保存されていない変更があります。それでも別の論文を開きますか？",
  "Copia automatica del {date}":
    "{date} の自動コピー",
  "File della tesi scaricato":
    "論文ファイルをダウンロードしました",
  "Funzione disponibile solo nell’app desktop":
    "この機能はデスクトップアプリでのみ利用できます",
  "Risposta troppo grande":
    "応答が大きすぎます",
  "Il file non è una tesi Folium valida.":
    "このファイルは有効な Folium の論文ではありません。",
  "Impossibile aprire il file: {msg}":
    "ファイルを開けません: {msg}",
  "Impostazioni":
    "設定",
  "La tesi «{title}» ha modifiche non salvate.":
    "論文「{title}」には保存されていない変更があります。",
  "La tesi è congelata per la tipografia: per modificarla serve il codice di sblocco.":
    "論文は印刷用に凍結されています。編集するにはロック解除コードが必要です。",
  "Le chiavi dei servizi restano in memoria solo fino alla chiusura: il portachiavi del sistema non è disponibile.":
    "サービスのキーはアプリを閉じるまでメモリにのみ保持されます。システムのキーリングが利用できません。",
  "Le impostazioni non erano leggibili e sono state ripristinate. Il vecchio file è stato conservato.":
    "設定を読み込めなかったため、初期状態に戻しました。古いファイルは保存してあります。",
  "Lingua dell’interfaccia":
    "表示言語",
  "Modifiche non salvate":
    "未保存の変更あり",
  "Nel browser le chiavi dei servizi non vengono salvate.":
    "ブラウザではサービスのキーは保存されません。",
  "Non ancora salvata":
    "まだ保存されていません",
  "Non salvare":
    "保存しない",
  "Nuova tesi":
    "新しい論文",
  "Nuovo capitolo":
    "新しい章",
  "Qui scrivi la tua tesi, dalla prima scaletta alla copia per la tipografia.":
    "ここで論文を書きます。最初の構成から印刷所に渡す原稿まで。",
  "Riprendi «{title}»":
    "「{title}」を再開",
  "Salva":
    "保存",
  "Salva con nome…":
    "名前を付けて保存…",
  "Salvare le modifiche?":
    "変更を保存しますか？",
  "Salvata":
    "保存済み",
  "Salvataggio non riuscito: {msg}":
    "保存に失敗しました: {msg}",
  "Scegli la cartella…":
    "フォルダーを選択…",
  "Se chiudi senza salvare, le ultime modifiche restano solo nella copia di sicurezza automatica.":
    "保存せずに閉じると、最新の変更は自動の安全コピーにのみ残ります。",
  "Senza titolo":
    "無題",
  "Stai usando Folium nel browser: file, stampa e portachiavi sono disponibili solo nell’app desktop.":
    "ブラウザで Folium を使用しています。ファイル、印刷、キーリングはデスクトップアプリでのみ利用できます。",
  "Tema: automatico":
    "テーマ：自動",
  "Tema: chiaro":
    "テーマ：ライト",
  "Tema: scuro":
    "テーマ：ダーク",
  "Tesi salvata":
    "論文を保存しました",
  "Tesi senza titolo":
    "無題の論文",
  "Testo del capitolo":
    "章の本文",
  "Ti diamo il benvenuto in Folium":
    "Folium へようこそ",
  "Titolo della tesi":
    "論文のタイトル",
  "Si è verificato un errore":
    "エラーが発生しました",
  "Questa parte dell’app non si è potuta mostrare. Le tesi salvate e la copia automatica sono al sicuro.":
    "アプリのこの部分を表示できませんでした。保存した論文と自動コピーは無事です。",
  "Riprova":
    "再試行",
  "Ricarica l’app":
    "アプリを再読み込み",
  "Salvataggio automatico non riuscito: {msg}":
    "自動保存に失敗しました: {msg}",
} satisfies Record<string, string>;

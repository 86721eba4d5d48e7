// Operator commands with the master key, sent to the deployment on loopback only.
// Environment: PARSE_URL, APP_ID, MASTER_KEY. Arguments: see admin.sh.
'use strict';

const NEWS_CLASS = { en: 'topic', jp: 'topicJp', ko: 'topicKo' };
const PRESENT_TYPES = ['orb_a', 'orb_b', 'moon_a', 'moon_b', 'umb_a', 'umb_b'];

function usage() {
  console.error(`usage:
  admin.sh present CODE TYPE         TYPE: ${PRESENT_TYPES.join(', ')}
  admin.sh news LANG VERSION TEXT [URL] [--android-only|--ios-only] [--after-clear]
                                     LANG: en (every language but Japanese and Korean), jp, ko
                                     VERSION compares as text: zero-pad it (e.g. 0001.0002)
  admin.sh list present|news LANG`);
  process.exit(2);
}

async function request(method, path, body) {
  const res = await fetch(`${process.env.PARSE_URL}${path}`, {
    method,
    headers: {
      'X-Parse-Application-Id': process.env.APP_ID,
      'X-Parse-Master-Key': process.env.MASTER_KEY,
      'Content-Type': 'application/json',
    },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(10000),
  });
  const json = await res.json();
  if (!res.ok) throw new Error(json.error || `HTTP ${res.status}`);
  return json;
}

function newsClass(lang) {
  const name = NEWS_CLASS[lang];
  if (!name) usage();
  return name;
}

async function addPresent([code, type]) {
  if (!code || !PRESENT_TYPES.includes(type)) usage();
  // No object ACL entries: only the master key reaches it, on top of the class permissions.
  const present = { passcode: code, type, used: 0, os: '', userId: '', ACL: {} };
  return request('POST', '/classes/present', present);
}

async function addNews(args) {
  const flags = args.filter((a) => a.startsWith('--'));
  const [lang, version, msg, url = ''] = args.filter((a) => !a.startsWith('--'));
  if (!version || msg === undefined) usage();
  return request('POST', `/classes/${newsClass(lang)}`, {
    version,
    msg,
    url,
    OsAnd: !flags.includes('--ios-only'),
    OsIos: !flags.includes('--android-only'),
    clearFlg: flags.includes('--after-clear'),
    ACL: { '*': { read: true } },
  });
}

async function list([what, lang]) {
  const name = what === 'present' ? 'present' : what === 'news' ? newsClass(lang) : usage();
  return request('GET', `/classes/${name}?order=-createdAt&limit=100`);
}

const COMMANDS = { present: addPresent, news: addNews, list };

async function main() {
  const [command, ...args] = process.argv.slice(2);
  const run = COMMANDS[command];
  if (!run) usage();
  console.log(JSON.stringify(await run(args), null, 2));
}

main().catch((err) => {
  console.error(`admin: ${err.message}`);
  process.exit(1);
});

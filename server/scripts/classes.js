// The game's cloud classes, their fields and who may do what with them.
// An empty permission ({}) means: nobody but the master key.
'use strict';

const str = { type: 'String' };
const num = { type: 'Number' };
const bool = { type: 'Boolean' };

const MASTER_ONLY = {};
const EVERYONE = { '*': true };
const SIGNED_IN = { requiresAuthentication: true };

// One per device. A player signs in anonymously; the record's owner-only ACL (forced by the
// beforeSave trigger in cloud/main.js) decides which record an update may touch.
const userrecord = {
  fields: {
    os: str,
    playCnt: num,
    startCnt: num,
    endlessCnt: num,
    chapterNormal: num,
    chapterHard: num,
    statusOrb: num,
    statusMoon: num,
    appVersion: str,
    lang: num,
    giftSumCnt: num,
    z_result: str,
    z_token: str,
  },
  permissions: {
    find: MASTER_ONLY,
    count: MASTER_ONLY,
    get: MASTER_ONLY,
    create: SIGNED_IN,
    update: SIGNED_IN,
    delete: MASTER_ONLY,
    addField: MASTER_ONLY,
    protectedFields: {},
  },
};

// News: everyone reads, only the operator writes (server/admin.sh).
const topic = {
  fields: {
    version: str,
    OsAnd: bool,
    OsIos: bool,
    clearFlg: bool,
    msg: str,
    url: str,
  },
  permissions: {
    find: EVERYONE,
    count: EVERYONE,
    get: EVERYONE,
    create: MASTER_ONLY,
    update: MASTER_ONLY,
    delete: MASTER_ONLY,
    addField: MASTER_ONLY,
    protectedFields: {},
  },
};

// Presents are reached only through the redeemPresent cloud function.
// "claims" counts redemption attempts; the first attempt (claims == 1) wins the present.
const present = {
  fields: {
    passcode: str,
    used: num,
    type: str,
    os: str,
    userId: str,
    claims: num,
  },
  permissions: {
    find: MASTER_ONLY,
    count: MASTER_ONLY,
    get: MASTER_ONLY,
    create: MASTER_ONLY,
    update: MASTER_ONLY,
    delete: MASTER_ONLY,
    addField: MASTER_ONLY,
    protectedFields: {},
  },
};

const CLASSES = {
  userrecord,
  topic,
  topicJp: topic,
  topicKo: topic,
  present,
};

module.exports = { CLASSES };
